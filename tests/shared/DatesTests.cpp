/*
 * Pins down the calendar rules shared by the game: how spans are worded, where days, weeks and
 * months begin and end, which time texts are accepted, and how shops, logins and gift numbers use
 * a moment. Nearly everything is measured from one fixed instant, passed in as the current time,
 * so no result depends on the real clock.
 */
#include "shared/DateTimeExtensions.h"
#include "shared/player/PlayerObjects.h"
#include "shared/rewards/UniqueGiftNum.h"
#include "shared/store/StandardStore.h"

#include <gtest/gtest.h>

namespace vexa {
namespace {

using namespace std::chrono;

constexpr sys_seconds Friday18th = sys_days(2026y / 12 / 18) + 1h + 26min + 23s;

TEST(Dates, TimeSinceNamesTheLargestUnit) {
    // Units are cut down, not rounded: 150 minutes is 2 hours. A moment in the future counts as 0
    // seconds.
    const std::pair<seconds, const char*> cases[] = {{29h, "1 day ago"},
                                                     {150min, "2 hours ago"},
                                                     {60s, "1 minute ago"},
                                                     {45s, "45 seconds ago"},
                                                     {-5h, "0 seconds ago"}};
    for (const auto& [span, text] : cases) EXPECT_EQ(TimeSinceUtcNow(Friday18th - span, Friday18th), text);
}

TEST(Dates, BoundariesFallOnMidnight) {
    const auto sunday = sys_days(2026y / 12 / 13) + 10h;
    // Weeks start on Sunday, and a Sunday belongs to the week it opens. EndOfDay gives the
    // following midnight, while EndOfWeek and EndOfMonth give the midnight that opens the last
    // day, here the 19th and the 31st.
    const std::pair<sys_days, int> cases[] = {{StartOfDay(Friday18th), 18},  {EndOfDay(Friday18th), 19},
                                              {StartOfWeek(Friday18th), 13}, {StartOfWeek(sunday), 13},
                                              {EndOfWeek(sunday), 19},       {StartOfMonth(Friday18th), 1},
                                              {EndOfMonth(Friday18th), 31}};
    for (const auto& [boundary, day] : cases) EXPECT_EQ(boundary, sys_days(2026y / 12 / day)) << day;
}

TEST(Dates, OnlyUtcTimesAreRead) {
    // Fractions of a second are dropped, and a text without a zone is taken as UTC. Any other
    // offset is refused rather than converted.
    for (const char* text : {"2026-12-18T01:26:23Z", "2026-12-18T01:26:23.9999999Z", "2026-12-18T01:26:23"}) {
        EXPECT_EQ(ParseIso8601(text), Friday18th) << text;
    }
    for (const char* text :
         {"", "2026-12-18", "2026-12-18T01:26:23+02:00", "2026-12-18T24:00:00Z", "2026-12-18T-1:26:23Z"}) {
        EXPECT_FALSE(ParseIso8601(text)) << text;
    }
}

TEST(Dates, AShopGroupIsOpenThroughItsExpiryInstant) {
    const StandardShopGroup group{.ExpirationTime = FlatDate::From(Friday18th)};

    EXPECT_FALSE(group.IsExpired(Friday18th));
    EXPECT_TRUE(group.IsExpired(Friday18th + 1ms));
}

TEST(Dates, ThePreviousLoginIsTheLastOfAnEarlierDay) {
    PlayerObject0 player;
    player.UpdateLoginInfo(Friday18th);
    player.UpdateLoginInfo(Friday18th + 1h);
    EXPECT_FALSE(player.LoginPrevious);

    player.UpdateLoginInfo(Friday18th + 72h);
    // The second login of the 18th replaced the first without becoming "previous"; only the login
    // on the 21st moves it there.
    EXPECT_EQ(player.LoginPrevious, FlatDate::From(Friday18th + 1h));
    // The two logins lie 71 hours apart, which is 2 whole days although the dates differ by 3.
    EXPECT_EQ(player.DaysBetweenLogins(Friday18th + 100h), 2);
}

TEST(Dates, AGiftNumberSpellsItsMoment) {
    // The digits are month, day, hour, minute and second: 12 18 01 26 23. With 80 added, the
    // seconds become 103, of which 03 is kept, and the minute stays 26 without a carry.
    EXPECT_EQ(UniqueGiftNum::Generate(0, Friday18th), 1218012623u);
    EXPECT_EQ(UniqueGiftNum::Generate(80, Friday18th), 1218012603u);
}

} // namespace
} // namespace vexa
