/*
 * Gives each sound a voice that is not playing, and returns a handle to it. The public methods
 * choose the voice and whether it loops; `Play` then finds the clip, sets up the voice and starts
 * it.
 */
#include "client/toolkit/sounds/AudioPlayer.h"

#include "core/GameLog.h"

namespace vexa {

ClipPlayer AudioPlayer::PlaySound(ClipType type, float volume) {
    return Play(GetVacantVoice(), type, volume, false);
}

ClipPlayer AudioPlayer::PlayReusableSound(ClipType type, float volume) {
    for (PooledVoice& voice : _pool) {
        // A restart keeps the voice's own looping, so a loop stays a loop.
        if (voice.Source.IsPlaying() && voice.Clip == type) return Play(voice, type, volume, voice.Source.IsLooping());
    }
    return PlaySound(type, volume);
}

ClipPlayer AudioPlayer::PlayLoopingSound(ClipType type, float volume) {
    return Play(GetVacantVoice(), type, volume, true);
}

std::vector<ClipType> AudioPlayer::PlayingClips() const {
    std::vector<ClipType> clips;
    for (const PooledVoice& voice : _pool) {
        if (voice.Source.IsPlaying()) clips.push_back(voice.Clip);
    }
    return clips;
}

ClipPlayer AudioPlayer::Play(PooledVoice& voice, ClipType type, float volume, bool loops) {
    const std::optional<AudioAssets::RoutedClip> routed = _assets.TryGetAudioClip(type);
    if (!routed) {
        GameLog::Error("Failed to get audio clip: {}", ToString(type));
        return {};
    }

    const bool isRestart = voice.Source.IsPlaying();
    // Counting only fresh uses retires old handles but keeps those of a restarted sound working.
    // It must be checked before `Source.Play` below.
    if (!isRestart) ++voice.Uses;
    voice.Clip = type;
    voice.Source.SetLooping(loops);
    voice.Source.SetVolume(volume);
    voice.Source.Play(routed->Clip, routed->Group);
    return ClipPlayer(voice);
}

PooledVoice& AudioPlayer::GetVacantVoice() {
    for (PooledVoice& voice : _pool) {
        if (!voice.Source.IsPlaying()) return voice;
    }
    if (_pool.size() >= ClipPlayerLimit) GameLog::Error("There are more than {} ClipPlayers", ClipPlayerLimit);
    // A deque does not move its elements when it grows at the end, so the pointers in existing
    // handles stay valid. The limit only logs: the 51st voice is still added.
    return _pool.emplace_back(_engine);
}

} // namespace vexa
