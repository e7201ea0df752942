/*
 * Checks that a team drops repeated, surplus and unowned cards while the others keep their slots.
 */
#include "shared/records/Team.h"

#include <gtest/gtest.h>

namespace vexa {
namespace {

using enum EIT;
using Slots = decltype(Team::TeamMembers);

TEST(Team, IsBuiltWithEightSlotsAndNoCardTwice) {
    // A repeat leaves its slot empty, so c_Heal stays third. The ninth entry is cut off, even
    // behind empty slots.
    const struct {
        std::vector<TeamMember> given;
        Slots slots;
    } cases[] = {
        {{}, {}},
        {{{t_Bayu, 2}, {t_Bayu, 0}, {c_Heal, 0}, {t_Bayu, 1}}, {{{t_Bayu, 2}, {}, {c_Heal, 0}}}},
        {{{}, {}, {}, {}, {}, {}, {}, {t_Ark, 1}, {t_Ivan, 0}}, {{{}, {}, {}, {}, {}, {}, {}, {t_Ark, 1}}}},
    };
    for (const auto& [given, slots] : cases) {
        EXPECT_EQ(Team(given).TeamMembers, slots) << Team(given).ToString();
    }
}

TEST(Team, KeepsOnlyWhatItsOwnerHas) {
    const std::vector<EntityItemInstance> owned = {{.EntityItemType = c_Heal, .Skins = {1}},
                                                   {.EntityItemType = t_Bayu, .Level = 4, .Skins = {1}}};
    Team team{{t_Visa, 1}, {t_Bayu, 2}, {c_Heal, 1}};

    // The match goes by card alone: t_Bayu is found although its skin 2 is not owned. The result
    // follows the team's order.
    EXPECT_EQ(SelectTeamMemberEntityItems(owned, team), (std::vector{owned[1], owned[0]}));

    // Verify empties the slot of t_Visa and turns the unowned skin 2 into 0.
    team.Verify(owned);
    EXPECT_EQ(team.ToString(), "Team: [0]: Null-0 [1]: t_Bayu-0 [2]: c_Heal-1 [3]: Null-0 [4]: Null-0 [5]: Null-0 "
                               "[6]: Null-0 [7]: Null-0 ");
}

} // namespace
} // namespace vexa
