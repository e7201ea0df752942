#pragma once

#include "shared/records/C.h"
#include "shared/records/EntityItemInstance.h"
#include "shared/records/TeamMember.h"

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace vexa {

/// The eight slots that a player takes into a match. Slots may be empty; no card stands in two.
struct Team {
    std::array<TeamMember, C::TeamMemberCount> TeamMembers{};

    Team() = default;
    /// Pads a short list, cuts a long one and removes duplicates.
    explicit Team(std::span<const TeamMember> teamMembers);
    Team(std::initializer_list<TeamMember> teamMembers);

    static Team EmptyTeam() { return {}; }

    /// A card keeps its lowest slot; later copies are emptied.
    void RemoveDuplicates();
    /// Empties the slots of cards that are not owned, and takes off skins that are not.
    void Verify(std::span<const EntityItemInstance> entityItemInstances);

    std::string ToString() const;
    bool operator==(const Team&) const = default;
};

/// The owned cards that stand in the team, in slot order.
std::vector<EntityItemInstance> SelectTeamMemberEntityItems(std::span<const EntityItemInstance> entityItemInstances,
                                                            const Team& team);

namespace C {

inline constexpr std::array<TeamMember, TeamMemberCount> DefaultTeamMembers{
    {{EIT::t_Yurra, 0}, {EIT::t_Bayu, 0}, {EIT::m_BananaTrooper, 0}}};

Team DefaultTeam();
std::vector<Team> DefaultTeams();

} // namespace C

} // namespace vexa
