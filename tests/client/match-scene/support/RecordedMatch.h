#pragma once

#include "match-protocol/MatchResult.h"
#include "shared/records/MatchReplayEntry.h"

namespace vexa {

/// A match that two bots have played without a screen.
struct RecordedMatch {
    /// As the player on `side` saw it, against "Rival" with 340 trophies. Elixir is doubled from the first second.
    static RecordedMatch Play(uint32_t seed, GameSide side = GameSide::BOTTOM, int seconds = 240);

    MatchReplayEntry Replay;
    MatchResult Result = MatchResult::Tie;
    uint64_t Digest = 0;
};

} // namespace vexa
