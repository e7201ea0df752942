#pragma once

#include "shared/records/MatchReplayEntry.h"
#include "simulation/CompletedState.h"
#include "simulation/GameSide.h"
#include "simulation/GameSimulationInitializationArgs.h"
#include "simulation/GameTick.h"
#include "simulation/SimulationPanels.h"

#include <vector>

/// Turns a finished match into a replay for the history, and a replay back into what plays the match again.
namespace vexa::MatchReplaySerializationWizard {

inline constexpr size_t MaxKeptReplays = 15;

/// Appends the match as the player on `side` saw it, and drops the oldest replays beyond `MaxKeptReplays`.
void AddMatchReplayToMatchHistory(MatchHistoryEntry& matchHistory, GameSide side, CompletedState winnerSide,
                                  std::string enemyDisplayName, int enemyTrophies,
                                  ProfilePictureId enemyProfilePictureId, const IExternalSimulationPanel& simulation);

/// How the replayed match began, with the teams on the sides where they played.
GameSimulationInitializationArgs SetupOf(const MatchReplayEntry& replay);

/// The inputs that took effect, by tick.
std::vector<GameTick> TicksOf(const MatchReplayEntry& replay);

} // namespace vexa::MatchReplaySerializationWizard
