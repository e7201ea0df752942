/*
 * Guards each access to the voice by comparing use counts: a handle made at use 4 goes dead once
 * the voice begins use 5.
 */
#include "client/toolkit/sounds/ClipPlayer.h"

namespace vexa {

bool ClipPlayer::IsOccupied() const {
    return _voice && _voice->Uses == _use && _voice->Source.IsPlaying();
}

float ClipPlayer::Volume() const {
    return IsOccupied() ? _voice->Source.Volume() : 0;
}

void ClipPlayer::SetVolume(float volume) const {
    if (IsOccupied()) _voice->Source.SetVolume(volume);
}

void ClipPlayer::ForceStopSound() const {
    if (IsOccupied()) _voice->Source.Stop();
}

} // namespace vexa
