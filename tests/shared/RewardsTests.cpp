/*
 * Checks that conditions include or exclude their bounds as named and that a pass road survives a
 * change of season.
 */
#include "shared/rewards/Condition.h"
#include "shared/rewards/PassRoad.h"

#include <gtest/gtest.h>

namespace vexa {
namespace {

TEST(Condition, IncludesItsBoundOnlyWhereItsNameSaysSo) {
    using enum OperationType;
    // Both ends of Between are open: with 100 and 200 only 101 passes. The cast value 6 accepts
    // nothing.
    const std::pair<OperationType, std::vector<int>> cases[] = {
        {Equals, {100}},
        {LessThan, {99}},
        {LessThanOrEqual, {99, 100}},
        {GreaterThan, {101, 200}},
        {GreaterThanOrEqual, {100, 101, 200}},
        {Between, {101}},
        {OperationType{6}, {}},
    };
    for (const auto& [operation, accepted] : cases) {
        const Condition condition{ConditionType::TrophyCount, operation, 100, 200};
        std::vector values{99, 100, 101, 200};
        std::erase_if(values, [&](int value) { return !condition.Evaluate(value); });
        EXPECT_EQ(values, accepted) << int(operation);
    }
}

TEST(PassRoadInfo, ANewSeasonForgetsTheClaimsButNotThePurchase) {
    // The reset to 7 leaves the second 6 alone and empties both lists, so unlocking 2 yields {2,
    // 2} without the old {1, 1}.
    PassRoadInfo road{6, 6, {{0, 3}}, {{1, 1}}};
    road.ResetPassData(7);
    road.UnlockPremIndex(2);

    EXPECT_EQ(road, (PassRoadInfo{7, 6, OptionalList<IndexRange>::Empty(), {{2, 2}}}));
}

} // namespace
} // namespace vexa
