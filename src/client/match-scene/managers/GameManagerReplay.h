#pragma once

#include "client/match-scene/managers/LocalGameManager.h"
#include "shared/records/MatchReplayEntry.h"
#include "simulation/sources/ReplayReaderGameSimulation.h"

namespace vexa {

/// A stored match, watched from the side that the player had in it.
class GameManagerReplay final : public LocalGameManager<ReplayReaderGameSimulation> {
public:
    GameManagerReplay(const MatchReplayEntry& replay, const Clock& clock);

    void Update() override { _simulation.UpdateSimulation(IsPaused()); }
};

} // namespace vexa
