/*
 * Turns a saved team or a list of entries into the slots of a match.
 */
#include "simulation/teams/TeamSetup.h"

#include <algorithm>

namespace vexa {

TeamSetup TeamSetup::FromTeam(const Team& team, std::span<const EntityItemInstance> entityItemInstances) {
    TeamSetup setup;
    for (size_t slot = 0; slot < setup.Members.size(); ++slot) {
        const TeamMember& member = team.TeamMembers[slot];
        if (member.IsNull()) continue;
        if (const EntityItemInstance* card = FindEntityItem(entityItemInstances, member.EntityItemType)) {
            // The level comes from the owned card, the skin from the team. Slots keep their
            // positions, gaps included.
            setup.Members[slot] = {member.EntityItemType, card->Level, member.Skin};
        }
    }
    return setup;
}

TeamSetup TeamSetup::FromEntries(std::span<const TeamMemberEntry> entries) {
    TeamSetup setup;
    // Three entries leave the other slots empty; entries beyond the last slot are ignored.
    std::copy_n(entries.begin(), std::min(entries.size(), setup.Members.size()), setup.Members.begin());
    return setup;
}

} // namespace vexa
