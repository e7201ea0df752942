/*
 * Turns the outcome of a match, which is told by side, into the result for one player.
 */
#pragma once

#include "core/Errors.h"
#include "simulation/CompletedState.h"
#include "simulation/GameSide.h"

namespace vexa {

/// How a match ended for one player.
enum class MatchResult { Win = 0, Lose = 1, Tie = 2 };

inline MatchResult CompletedStateToMatchResult(CompletedState state, GameSide playerSide) {
    switch (state) {
    case CompletedState::BottomWin: return IsBottom(playerSide) ? MatchResult::Win : MatchResult::Lose;
    case CompletedState::TopWin: return IsTop(playerSide) ? MatchResult::Win : MatchResult::Lose;
    case CompletedState::TieGame: return MatchResult::Tie;
    }
    // Reached for any state besides the three above, so that it cannot pass for a result.
    throw ArgumentOutOfRange("state");
}

} // namespace vexa
