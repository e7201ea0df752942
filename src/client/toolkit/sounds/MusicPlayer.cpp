/*
 * Loops the menu theme while a tween raises its volume through `_clipPlayer`. The loop starts at
 * volume 0, so it cannot be heard at full strength before the tween's first step.
 */
#include "client/toolkit/sounds/MusicPlayer.h"

#include "client/toolkit/sounds/AudioPlayer.h"
#include "core/GameLog.h"
#include "platform/engine/tween/Animation.h"

namespace vexa {

void MusicPlayer::PlayMusic() {
    if (_clipPlayer.IsOccupied()) {
        GameLog::Warning("Music is already playing");
        return;
    }
    _clipPlayer = _audio.PlayLoopingSound(ClipType::MenuTheme, 0);
    _crescendo = Play(Animate(0, 1, Seconds, Ease::InCubic, [this](float volume) { _clipPlayer.SetVolume(volume); }));
}

void MusicPlayer::StopMusic() {
    _clipPlayer.ForceStopSound();
    _crescendo.Stop();
}

} // namespace vexa
