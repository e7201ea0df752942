/*
 * Checks the conversion between clock times and calendar fields, including impossible dates.
 */
#include "shared/records/FlatDate.h"

#include <gtest/gtest.h>

namespace vexa {
namespace {

using namespace std::chrono;

TEST(FlatDate, KeepsATimeToTheSecond) {
    const auto time = sys_days(2028y / February / 29) + 23h + 4min + 5s;
    // The 999 ms are cut off, not rounded up to second 6.
    const FlatDate date = FlatDate::From(time + 999ms);

    EXPECT_EQ(date.ToString(), "02/29/2028 23:04:05");
    EXPECT_EQ(date.DateTime(), time);
}

TEST(FlatDate, RefusesWhatNoCalendarHas) {
    // The year 65535 can be stored but exceeds the 32767 that std::chrono::year can hold.
    const FlatDate cases[] = {{},           {2027, 2, 29}, {2027, 13, 1}, {2027, 1, 1, 24}, {2027, 1, 1, 0, 0, 60},
                              {65535, 1, 1}};
    for (const FlatDate date : cases) {
        EXPECT_THROW(date.DateTime(), std::out_of_range) << date.ToString();
    }
}

} // namespace
} // namespace vexa
