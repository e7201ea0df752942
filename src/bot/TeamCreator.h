#pragma once

#include "shared/records/Team.h"

#include <cstdint>
#include <span>
#include <vector>

namespace vexa {

/// The AI opponent's team with its cards, in the same order.
struct OpposingTeam {
    vexa::Team Team;
    std::vector<EntityItemInstance> EntityItemInstances;
};

namespace TeamCreator {

/// Three travelers, a minion group, a building, a spell and two more cards, at the levels of the player's own.
OpposingTeam CreateOpposingTeam(const Team& playerTeam, std::span<const EntityItemInstance> playerCards, uint32_t seed);

} // namespace TeamCreator
} // namespace vexa
