/*
 * Checks the text a stat shows at a given level, with its unit and, if it can still level up, the
 * next gain in green.
 */
#include "client/toolkit/display/EntityStat.h"

#include <gtest/gtest.h>

namespace vexa {
namespace {

using enum NumberStatType;
using enum StatValueType;

TEST(EntityStat, ValuesAreWrittenWithTheirUnitAndWhatTheNextLevelAdds) {
    const struct {
        EntityStat stat;
        bool canLevelUp;
        const char* text;
    } cases[] = {
        {NumberStat(Health, F64(500), F64(50)), true, "650<color=\"green\">+50</color>"},
        {NumberStat(Health, F64(500), F64(50)), false, "650"},
        {NumberStat(Cooldown, F64(5), -F64::Half, Seconds), true, "3.5<color=\"green\">-0.5</color>s"},
        {NumberStat(Power, F64(5), F64(0)), true, "5<color=\"green\">0</color>"},
        {NumberStat(PowerBoost, F64::Ratio10(11), Multi), true, "x1.1"},
        {NumberStat(PowerBoost, F64::Ratio100(125), Multi), true, "x1.3"},
        {SpeedStat(F64(0)), true, "No Speed"},
        {SpeedStat(F64(2)), true, "No Speed"},
        {SpeedStat(F64::Ratio100(201)), true, "Very Slow"},
        {SpeedStat(F64(8)), true, "Normal"},
        {SpeedStat(F64::Ratio100(801)), true, "Fast"},
        {SpeedStat(F64(40)), true, "Very Fast"},
    };
    // Shown at level 3, so growth counts three times: 500 + 3 * 50 = 650, and 5 - 3 * 0.5 = 3.5.
    // Multipliers round to one decimal, 1.25 to x1.3. Speed bands include their upper bound: 8 is
    // Normal, 8.01 Fast.
    for (const auto& [stat, canLevelUp, text] : cases) EXPECT_EQ(stat.StatValue(3, canLevelUp), text);
}

} // namespace
} // namespace vexa
