#pragma once

#include "shared/records/MatchReplayEntry.h"
#include "shared/records/Team.h"

#include <array>
#include <span>

namespace vexa {

/// The cards that a side brings into a match, with their levels and skins.
struct TeamSetup {
    std::array<TeamMemberEntry, C::TeamMemberCount> Members{};
    /// A proxy team starts empty; its cards are filled in as the server reveals them.
    bool IsProxy = false;

    /// A member whose card is not among the instances leaves its slot empty.
    static TeamSetup FromTeam(const Team& team, std::span<const EntityItemInstance> entityItemInstances);
    /// The entries fill the slots in order.
    static TeamSetup FromEntries(std::span<const TeamMemberEntry> entries);
    static TeamSetup Proxy() { return {.IsProxy = true}; }
};

} // namespace vexa
