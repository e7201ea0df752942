/*
 * Builds and repairs teams so that no card stands in two slots, and picks out the owned cards in
 * them. The constructors that take members copy them and then clear duplicates; `Verify` clears
 * them again, because `TeamMembers` is open to change, before it checks each slot against the
 * owned cards. Repairs empty a slot in place, so the other cards keep their positions.
 */
#include "shared/records/Team.h"

#include <algorithm>

namespace vexa {

Team::Team(std::span<const TeamMember> teamMembers) {
    std::copy_n(teamMembers.begin(), std::min(teamMembers.size(), TeamMembers.size()), TeamMembers.begin());
    RemoveDuplicates();
}

Team::Team(std::initializer_list<TeamMember> teamMembers) : Team(std::span(teamMembers.begin(), teamMembers.end())) {}

void Team::RemoveDuplicates() {
    for (auto slot = TeamMembers.begin(); slot != TeamMembers.end(); ++slot) {
        const auto first = std::ranges::find(TeamMembers, slot->EntityItemType, &TeamMember::EntityItemType);
        // Each search starts at slot 0, so a card finds itself only in its lowest slot: cards 5,
        // 7, 5 become 5, 7, empty. Empty slots share one type and are passed over.
        if (!slot->IsNull() && first != slot) {
            *slot = TeamMember::EmptyMember();
        }
    }
}

void Team::Verify(std::span<const EntityItemInstance> entityItemInstances) {
    RemoveDuplicates();
    for (TeamMember& member : TeamMembers) {
        const EntityItemInstance* card = FindEntityItem(entityItemInstances, member.EntityItemType);
        if (!card) {
            member = TeamMember::EmptyMember();
        } else if (!card->OwnsSkin(member.Skin)) {
            member.Skin = 0;
        }
    }
}

std::string Team::ToString() const {
    std::string text = "Team: ";
    for (size_t slot = 0; slot < TeamMembers.size(); ++slot) {
        const auto [card, skin] = TeamMembers[slot];
        text += "[" + std::to_string(slot) + "]: " + vexa::ToString(card) + "-" + std::to_string(skin) + " ";
    }
    return text;
}

std::vector<EntityItemInstance> SelectTeamMemberEntityItems(std::span<const EntityItemInstance> entityItemInstances,
                                                            const Team& team) {
    std::vector<EntityItemInstance> selected;
    for (const TeamMember& member : team.TeamMembers) {
        // A slot without a match adds nothing, so the result can be shorter than the team and its
        // positions are not slot numbers.
        if (const EntityItemInstance* card = FindEntityItem(entityItemInstances, member.EntityItemType)) {
            selected.push_back(*card);
        }
    }
    return selected;
}

Team C::DefaultTeam() {
    return Team(DefaultTeamMembers);
}

std::vector<Team> C::DefaultTeams() {
    return std::vector<Team>(TeamCount, DefaultTeam());
}

} // namespace vexa
