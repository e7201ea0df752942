/*
 * Checks the exact places of stat panels and gallery cards, with y falling towards the bottom.
 */
#include "client/home-menu/stats/StatPanel.h"
#include "client/home-menu/team/CardGallery.h"
#include "shared/economy/Inventory.h"
#include "shared/records/Team.h"

#include <gtest/gtest.h>

namespace vexa {
namespace {

TEST(StatPanel, PanelsFillOneOrTwoCentredRows) {
    // Up to three panels share one row; four split into 2 and 2, five into 3 and 2. A row of two
    // sits at 100 either side of the centre, and the outer panels of three at 190.
    const std::vector<Vec2> layouts[] = {
        {{0, 35}},
        {{-100, 35}, {100, 35}},
        {{-190, 35}, {0, 35}, {190, 35}},
        {{-100, 35}, {100, 35}, {-100, -35}, {100, -35}},
        {{-190, 35}, {0, 35}, {190, 35}, {-100, -35}, {100, -35}},
        {{-190, 35}, {0, 35}, {190, 35}, {-190, -35}, {0, -35}, {190, -35}},
    };
    for (const auto& positions : layouts) {
        const int count = static_cast<int>(positions.size());
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(StatPanel::GetPosition(i, count), positions[i]) << i << " of " << count;
    }
}

TEST(CardGallery, LockedCardsKeepTheirDistanceAsTheCollectionGrows) {
    Inventory inventory;
    CardGallery gallery({}, {}, inventory);

    // From 12 to 16 owned cards the locked block keeps its top at -1220 while its bottom rises
    // from -1805 to -1655. With 26 owned nothing is locked, so there is no top.
    const struct {
        size_t owned;
        std::optional<float> lockedTop;
        float bottom;
    } cases[] = {{0, -620, -1655}, {12, -1220, -1805}, {13, -1220, -1805}, {16, -1220, -1655}, {26, {}, -1580}};
    for (const auto& [owned, lockedTop, bottom] : cases) {
        // The inventory is shared by the cases and cards are only added, so the owned counts must
        // rise down the table.
        auto& cards = inventory.EntityItemInstances;
        while (cards.size() < owned) cards.push_back({static_cast<EIT>(cards.size() + 1)});

        gallery.Arrange(Team::EmptyTeam());
        EXPECT_EQ(gallery.HighestLockedPoint(), lockedTop) << owned;
        EXPECT_EQ(gallery.LowestCardPoint(), bottom) << owned;
    }
}

} // namespace
} // namespace vexa
