#pragma once

#include "client/toolkit/sounds/AudioAssets.h"
#include "client/toolkit/sounds/ClipPlayer.h"

#include <deque>
#include <vector>

namespace vexa {

/// Plays all of the game's sounds, on a pool of voices that grows as needed.
class AudioPlayer {
public:
    AudioPlayer(AudioEngine& engine, const AudioAssets& assets) : _engine(engine), _assets(assets) {}

    ClipPlayer PlaySound(ClipType type, float volume = 1);

    /// Starts the clip over if it is already playing, so that quick repeats do not pile up.
    ClipPlayer PlayReusableSound(ClipType type, float volume = 1);

    /// Plays until the caller stops it.
    [[nodiscard]] ClipPlayer PlayLoopingSound(ClipType type, float volume = 1);

    /// What can be heard now.
    std::vector<ClipType> PlayingClips() const;

private:
    static constexpr size_t ClipPlayerLimit = 50;

    ClipPlayer Play(PooledVoice& voice, ClipType type, float volume, bool loops);
    PooledVoice& GetVacantVoice();

    AudioEngine& _engine;
    const AudioAssets& _assets;
    std::deque<PooledVoice> _pool;
};

} // namespace vexa
