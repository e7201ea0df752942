#pragma once

#include "simulation/TimelineEvent.h"
#include "simulation/teams/TeamSetup.h"

#include <vector>

namespace vexa {

/// All that decides a match besides its inputs.
struct GameSimulationInitializationArgs {
    int Seconds = 0;
    int Seed = 0;
    /// The team of the bottom side.
    TeamSetup BotTeam{};
    TeamSetup TopTeam{};
    /// Sorted by time.
    std::vector<TimelineEvent> TimelineEvents{};
};

} // namespace vexa
