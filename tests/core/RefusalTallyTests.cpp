#include "core/RefusalTally.h"
#include "tests/core/CapturedLog.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace vexa {
namespace {

using testing::HasSubstr;

TEST(RefusalTally, SaysOnlySoManyKindsApartHoweverManyACallerMakes) {
    ManualClock clock;
    RefusalTally tally(clock);
    const CapturedLog log;
    constexpr int Kinds = 2'000;
    for (int kind = 0; kind < Kinds; ++kind) tally.Count(fmt::format("Refused a call to /made-up/{}", kind), "1.2.3.4");

    // Each of the first few hundred is said once, as it comes; the rest are counted together.
    EXPECT_LT(log.Warnings.size(), 300U);
    clock.Advance(RefusalTally::Interval);
    const size_t before = log.Warnings.size();
    tally.Report();
    ASSERT_EQ(log.Warnings.size(), before + 1);
    EXPECT_THAT(log.Warnings.back(), HasSubstr(fmt::format("Refused calls of other kinds: {} times", Kinds - before)));
}

} // namespace
} // namespace vexa
