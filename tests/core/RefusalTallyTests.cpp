/*
 * Checks that the tally of refused calls keeps the log short and does not hold a lock while it
 * writes. A manual clock makes reports due without waiting, and the sinks take the place of the
 * log, either to count lines or to bring in a second thread in the middle of a write.
 */
#include "core/RefusalTally.h"
#include "tests/core/CapturedLog.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <future>
#include <thread>

namespace vexa {
namespace {

using namespace std::chrono_literals;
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
    // If 200 lines had been written by then, this one would have to account for the other 1,800.
    EXPECT_THAT(log.Warnings.back(), HasSubstr(fmt::format("Refused calls of other kinds: {} times", Kinds - before)));
}

TEST(RefusalTally, WritesItsLinesWithNothingLockedSoThatASlowLogHoldsUpNoOtherCaller) {
    ManualClock clock;
    RefusalTally tally(clock);
    // A log that, while it writes, waits for another thread to count a refusal of its own.
    std::vector<bool> isCountedMeanwhile;
    std::vector<std::thread> others;
    const ScopedLogSinks sinks({.Warning = [&](std::string_view) {
        std::promise<void> counted;
        const std::future<void> done = counted.get_future();
        others.emplace_back([&tally, counted = std::move(counted)]() mutable {
            tally.Count("Refused elsewhere", "5.6.7.8");
            counted.set_value();
        });
        // If the tally held its lock here, the other thread could not finish before this sink
        // returns. The time limit turns that deadlock into a recorded false.
        isCountedMeanwhile.push_back(done.wait_for(5s) == std::future_status::ready);
    }});
    const std::function<void()> reports[] = {
        [&] { tally.Count("Refused a seat", "1.2.3.4"); },
        [&] {
            tally.Count("Refused a seat", "1.2.3.4");
            clock.Advance(RefusalTally::Interval);
            tally.Report();
        },
        [&] {
            tally.Count("Refused a seat", "1.2.3.4");
            tally.ReportAll();
        },
    };
    for (const auto& report : reports) {
        isCountedMeanwhile.clear();
        report();
        // Joined only after the report has returned, since a blocked thread could not end sooner.
        // The exchange leaves the list empty for the next report.
        for (std::thread& other : std::exchange(others, {})) other.join();
        EXPECT_THAT(isCountedMeanwhile, testing::Each(true));
        // The check above also passes for an empty list, so this one proves that the sink ran.
        EXPECT_FALSE(isCountedMeanwhile.empty());
    }
}

} // namespace
} // namespace vexa
