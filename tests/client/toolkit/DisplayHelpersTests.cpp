/*
 * Checks the helpers that turn amounts, identifiers, durations, ranks and sprite sizes into what
 * the screen shows, with tables of inputs chosen mostly at the borders where the answer changes.
 */
#include "client/toolkit/helpers/CurrencyCountToIndex.h"
#include "client/toolkit/helpers/SpriteExtensions.h"
#include "client/toolkit/helpers/TimeLeftCalculation.h"
#include "client/toolkit/helpers/TitleCreator.h"
#include "client/toolkit/helpers/TrophyRankHelper.h"
#include "core/Errors.h"

#include <gtest/gtest.h>

namespace vexa {
namespace {

using namespace std::chrono_literals;

TEST(DisplayHelpers, PilesGrowWithTheAmountUpToTheLastBound) {
    using enum CurrencyType;
    // Bounds are inclusive: 20 gems give 0 and 21 give 1. Past the last bound the index falls back
    // to 0, as for 3501 gems.
    const struct {
        CurrencyType currency;
        int amount, index;
    } cases[] = {{Gem, 20, 0},    {Gem, 21, 1},           {Gem, 266, 3},     {Gem, 3500, 5},   {Gem, 3501, 0},
                 {Coin, 1000, 0}, {FriendPoint, 1001, 1}, {Coin, 100000, 2}, {Coin, 100001, 0}};
    for (auto [currency, amount, index] : cases) {
        EXPECT_EQ(CurrencyCountToIndex::Convert(currency, amount), index) << amount;
    }
    EXPECT_THROW(CurrencyCountToIndex::Convert(CurrencyType{9}, 1), ArgumentOutOfRange);
}

TEST(DisplayHelpers, TitlesCountAndNameTheirThing) {
    EXPECT_EQ(TitleCreator::CurrencyTitle(CurrencyType::Gem, 1), "1 Gem");
    EXPECT_EQ(TitleCreator::CurrencyTitle(CurrencyType::Coin, 0), "0 Coins");
    EXPECT_EQ(TitleCreator::MarbleCountTitle(MarbleType::Friend, 11), "11 Marbles");
    EXPECT_EQ(TitleCreator::ProfilePictureTitle(ProfilePictureId{14}), "Ivan Icon");
    // An id without a picture gets a fallback name rather than an exception.
    EXPECT_EQ(TitleCreator::ProfilePictureTitle(ProfilePictureId{15}), "error picture Icon");
}

TEST(DisplayHelpers, ACountdownLeavesOutZerosAndSecondsBesideDays) {
    // Parts of zero are left out and fractions cut off, so 45.9 seconds read 45. Hours, minutes
    // and seconds each bring a space in front, which is why a text without days begins with one.
    const struct {
        Clock::Duration left;
        const char* text;
    } cases[] = {{-1s, "Refresh Required"},       {0s, ""},          {45900ms, " 45s"},
                 {5h + 3min + 20s, " 5h 3m 20s"}, {24h + 30s, "1d"}, {52h + 10min, "2d 4h 10m"}};
    constexpr auto Now = ManualClock::DefaultStart;
    for (auto [left, text] : cases) EXPECT_EQ(TimeLeftCalculation::TimeLeft(Now + left, Now), text);
}

TEST(DisplayHelpers, ARankIsWornOnlyPastItsStep) {
    using enum RankingUiType;
    const std::pair<float, RankingUiType> cases[] = {
        {0, Bronze}, {10, Bronze}, {10.01f, Silver}, {40, Champion}, {40.5f, Legendary}};
    for (auto [index, rank] : cases) EXPECT_EQ(TrophyRankHelper::GetMinimumRankType(index), rank) << index;

    // This lookup takes exact steps: 20 is one, while 21 yields nothing.
    EXPECT_EQ(TrophyRankHelper::TryGetRankingTypeByIndex(20), Gold);
    EXPECT_FALSE(TrophyRankHelper::TryGetRankingTypeByIndex(21));
}

TEST(DisplayHelpers, ASpriteIsCroppedToCoverItsPanel) {
    // A square sprite in a 200 by 100 panel keeps its full width and the middle half of its
    // height. In the second case the width is halved to fit, then scale 2 halves both sides,
    // leaving 0.25 by 0.5.
    const struct {
        Vec2 sprite, panel;
        float scale;
        Rect expected;
    } cases[] = {{{64, 64}, {200, 100}, 1, {{0, 0.25f}, {1, 0.75f}}},
                 {{64, 64}, {100, 200}, 2, {{0.375f, 0.25f}, {0.625f, 0.75f}}},
                 {{256, 64}, {200, 100}, 1, {{0.25f, 0}, {0.75f, 1}}}};
    for (const auto& [size, panel, scale, expected] : cases) {
        const Sprite sprite{.Size = size};
        EXPECT_EQ(SpriteExtensions::GetCornerUVs(&sprite, panel, scale), expected) << size.x << " " << panel.x;
    }
}

} // namespace
} // namespace vexa
