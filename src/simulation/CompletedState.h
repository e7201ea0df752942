#pragma once

#include <string_view>

namespace vexa {

/// How a match ended. A win has the value of the winner's `GameSide`.
enum class CompletedState { BottomWin = 0, TopWin = 1, TieGame = 2 };

struct GameSimulationCompletionArgs {
    CompletedState State = CompletedState::TieGame;
};

constexpr std::string_view ToString(CompletedState state) {
    if (state == CompletedState::TieGame) return "TieGame";
    return state == CompletedState::BottomWin ? "BottomWin" : "TopWin";
}

} // namespace vexa
