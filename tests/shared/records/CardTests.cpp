/*
 * Checks how a card derives its spendable points and upgrade price from its level, and which cards
 * have rarity data or a portrait.
 */
#include "shared/records/EntityItemInstance.h"
#include "shared/records/EntityItemRarity.h"
#include "shared/records/ProfilePictureId.h"

#include <gtest/gtest.h>

namespace vexa {
namespace {

TEST(EntityItemInstance, CountsPointsAcrossLevels) {
    // Points are a running total from which the cost of earlier levels is taken: at level 3, 129
    // leaves 59, so 70 went before, and 60 is enough to level up. Level 9 cannot, even with 3570
    // left.
    const struct {
        uint8_t level;
        int points, currentPoints;
        bool canLevelUp;
    } cases[] = {
        {0, 9, 9, false}, {0, 25, 25, true}, {3, 129, 59, false}, {3, 130, 60, true}, {9, 5000, 3570, false},
    };
    for (const auto [level, points, currentPoints, canLevelUp] : cases) {
        const EntityItemInstance card{EIT::t_Ark, level, points};
        EXPECT_EQ(card.CurrentPoints(), currentPoints) << points;
        EXPECT_EQ(card.CanLevelUp(), canLevelUp) << points;
    }
}

TEST(EntityItemInstance, HasNoUpgradePriceAtTheTopLevel) {
    // Level 8 has the last price; at 9 the requirements throw instead of returning zero.
    EXPECT_EQ((EntityItemInstance{EIT::t_Ark, 8}.RequiredCoins()), 7000);

    const EntityItemInstance top{EIT::t_Ark, 9};
    EXPECT_THROW(top.RequiredCoins(), std::out_of_range);
    EXPECT_THROW(top.RequiredPoints(), std::out_of_range);
    EXPECT_THROW(top.RequiredAggregatePoints(), std::out_of_range);
}

TEST(Card, OnlyCardsHaveARarityAndOnlyTravelersAPortrait) {
    EXPECT_EQ(EntityItemTypeToRarityData(EIT::b_BananaFarm).SkinCount(), 2);
    EXPECT_THROW(EntityItemTypeToRarityData(EIT::Null), std::out_of_range);
    EXPECT_THROW(EntityItemTypeToRarityData(EIT{27}), std::out_of_range);

    // Unlike the rarity lookup, this conversion reports a missing match as an empty result.
    EXPECT_EQ(TryConvertEntityItemIdToProfilePictureId(EIT::t_Ivan), ProfilePictureId::Ivan_Default);
    EXPECT_FALSE(TryConvertEntityItemIdToProfilePictureId(EIT::c_Explosion));
    EXPECT_FALSE(TryConvertEntityItemIdToProfilePictureId(EIT::Null));
}

} // namespace
} // namespace vexa
