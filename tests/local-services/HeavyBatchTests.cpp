#include "tests/local-services/support/HeavyBatches.h"

#include <gmock/gmock.h>

namespace vexa {
namespace {

using namespace std::chrono_literals;

TEST(VexaServices, TheLargestBatchesFromFourSendersHoldNobodyUp) {
    const HeavyBatchFigures figures = RunHeavyBatches(2s);

    EXPECT_GT(figures.HeavyCalls, 0);
    EXPECT_EQ(figures.HeavyCallsFailed, 0);
    EXPECT_GT(figures.OtherCallMilliseconds.size(), 10u);
    EXPECT_EQ(figures.OtherCallsFailed, 0);
    EXPECT_GT(figures.TickArrays, 25);

    // No more lines than calls: each reason is counted apart, and said when its report is due.
    EXPECT_LE(figures.LogLines.size(), static_cast<size_t>(figures.HeavyCalls));
    for (const std::string& line : figures.LogLines) {
        EXPECT_THAT(line, testing::MatchesRegex("Skipped actions in calls, which the rules refuse: [A-Za-z]+.*"))
            << line;
    }
}

} // namespace
} // namespace vexa
