/*
 * Carries the choice of a match, and the data it needs, to the code that starts it. The GameType
 * tag says which of the other fields count; the rest keep their defaults.
 */
#pragma once

#include "client/match-scene/TutorialStage.h"
#include "client/toolkit/preferences/TutorialStateManager.h"
#include "shared/records/MatchReplayEntry.h"
#include "simulation/sources/PreviewEntry.h"

#include <string>
#include <vector>

namespace vexa {

// A new kind needs a factory below and a case in GameSceneOrchestrator::InitializeGame, which
// throws for a value it does not handle.
enum class GameType { Single, Multi, Replay, Preview, Tutorial };

/// Which match to put on. Made by its factories; each fills in what its kind needs.
struct GameSceneInitializationArgs {
    static GameSceneInitializationArgs Single() { return {.GameType = GameType::Single}; }

    // The ticket comes before the address here, but InitializeMulti takes them the other way
    // round. Both are strings, so the compiler will not catch a swap.
    static GameSceneInitializationArgs Multi(std::string ticketId, std::string address) {
        // Designated initialisers have to follow the order in which the fields are declared, hence
        // the address first.
        return {.GameType = GameType::Multi, .Address = std::move(address), .TicketId = std::move(ticketId)};
    }

    static GameSceneInitializationArgs Replay(vexa::MatchReplayEntry replay) {
        return {.GameType = GameType::Replay, .MatchReplayEntry = std::move(replay)};
    }

    static GameSceneInitializationArgs Preview(std::vector<PreviewEntry> previewEntries) {
        return {.GameType = GameType::Preview, .PreviewEntries = std::move(previewEntries)};
    }

    static GameSceneInitializationArgs Tutorial(vexa::TutorialStage stage) {
        return {.GameType = GameType::Tutorial, .TutorialStage = stage};
    }

    /// A player who is past the third stage gets it again.
    static GameSceneInitializationArgs Tutorial(TutorialState state) {
        // PartOne leads to stage One and PartTwo to stage Two; any other state, including one
        // added later, leads to stage Three.
        if (state == TutorialState::PartOne) return Tutorial(TutorialStage::One);
        return Tutorial(state == TutorialState::PartTwo ? TutorialStage::Two : TutorialStage::Three);
    }

    // The field has the name of its type and hides it inside the struct, so the type needs the
    // vexa:: prefix here and in the signatures above.
    vexa::GameType GameType = GameType::Single;
    vexa::MatchReplayEntry MatchReplayEntry{};
    std::vector<PreviewEntry> PreviewEntries{};
    std::string Address{};
    std::string TicketId{};
    vexa::TutorialStage TutorialStage = TutorialStage::One;
};

} // namespace vexa
