#pragma once

#include "client/toolkit/sounds/ClipType.h"
#include "platform/engine/audio/Voice.h"

#include <cstdint>

namespace vexa {

/// One of the `AudioPlayer`'s voices, and what it played last.
struct PooledVoice {
    explicit PooledVoice(AudioEngine& engine) : Source(engine) {}

    Voice Source;
    ClipType Clip{};
    uint64_t Uses = 0;
};

/// A voice of the `AudioPlayer`, lent for one sound. Once that has ended, or if there never was one, it does nothing,
/// so keeping it can never disturb whoever has the voice next.
class ClipPlayer {
public:
    ClipPlayer() = default;
    explicit ClipPlayer(PooledVoice& voice) : _voice(&voice), _use(voice.Uses) {}

    bool IsOccupied() const;

    /// From 0 to 1.
    float Volume() const;
    void SetVolume(float volume) const;

    void ForceStopSound() const;

private:
    PooledVoice* _voice = nullptr;
    uint64_t _use = 0;
};

} // namespace vexa
