/*
 * Rebuilds a stored match from its replay entry and feeds it the recorded ticks; `GameReady` is
 * raised in the constructor and buffered for whoever subscribes later.
 */
#include "client/match-scene/managers/GameManagerReplay.h"

#include "match-protocol/MatchReplaySerializationWizard.h"

namespace vexa {

GameManagerReplay::GameManagerReplay(const MatchReplayEntry& replay, const Clock& clock)
    : LocalGameManager(NumToSide(replay.PlayerSide), MatchReplaySerializationWizard::SetupOf(replay), clock,
                       MatchReplaySerializationWizard::TicksOf(replay)) {
    GameReady.Invoke({_simulation, PlayerSide(), replay.EnemyDisplayName.value_or("Enemy Name"), replay.EnemyTrophies,
                      replay.EnemyProfilePictureId, /*IsReplay*/ true});
}

} // namespace vexa
