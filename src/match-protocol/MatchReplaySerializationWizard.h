#pragma once

#include "shared/records/MatchReplayEntry.h"
#include "simulation/CompletedState.h"
#include "simulation/GameSide.h"
#include "simulation/SimulationPanels.h"

/// Turns a finished match into a replay for the history.
namespace vexa::MatchReplaySerializationWizard {

inline constexpr size_t MaxKeptReplays = 15;

/// Appends the match as the player on `side` saw it, and drops the oldest replays beyond `MaxKeptReplays`.
void AddMatchReplayToMatchHistory(MatchHistoryEntry& matchHistory, GameSide side, CompletedState winnerSide,
                                  std::string enemyDisplayName, int enemyTrophies,
                                  ProfilePictureId enemyProfilePictureId, const IExternalSimulationPanel& simulation);

} // namespace vexa::MatchReplaySerializationWizard
