/*
 * Runs the retry policy on a manual clock and checks the exact millisecond of each attempt as well
 * as the verdict that comes out at the end.
 */
#include "shared/RetryPolicy.h"

#include <gtest/gtest.h>

namespace vexa {
namespace {

using namespace std::chrono;

// The least a result needs for the policy, which asks it through RetryIsRequired whether to go on.
struct Verdict {
    bool Retry;

    bool RetryIsRequired() const { return Retry; }
};

Task<Verdict> Ending(bool retry) {
    co_return Verdict{retry};
}

TEST(RetryPolicy, WaitsLongerEachTimeUntilAnAttemptSettlesIt) {
    // The first wait is half the delay and then doubles, up to the 1000 ms passed below: 200 gives
    // 100, 200, 400, 800, 1000, 1000. Doubling also ends at 32 times the first wait, as the row
    // with delay 2 shows. retryMax counts all attempts, but 0 still makes one.
    const struct {
        int delay, retryMax;
        size_t failures;
        std::vector<int> attemptsAt;
    } cases[] = {
        {100, 3, 99, {0, 50, 150}},
        {100, 3, 1, {0, 50}},
        {100, 3, 0, {0}},
        {100, 0, 99, {0}},
        {200, 7, 99, {0, 100, 300, 700, 1500, 2500, 3500}},
        {2, 9, 99, {0, 1, 3, 7, 15, 31, 63, 95, 127}},
        {2'000'000'000, 3, 99, {0, 1000, 2000}},
    };
    for (const auto& row : cases) {
        ManualClock clock;
        Scheduler scheduler(clock);
        std::vector<int> attemptsAt;
        auto task = RetryPolicy::Exponential(scheduler, row.delay, 1000, row.retryMax, [&] {
            attemptsAt.push_back(int((clock.Now() - ManualClock::DefaultStart) / 1ms));
            return Ending(attemptsAt.size() <= row.failures);
        });
        // Steps of 1 ms let each attempt be recorded at the moment it falls due. The attempt at 0
        // has already run inside the call above.
        while (task.IsPending()) {
            clock.Advance(1ms);
            scheduler.RunFrame();
        }

        EXPECT_EQ(attemptsAt, row.attemptsAt);
        // When the attempts run out, the last verdict is returned as it is, still asking for a
        // retry.
        EXPECT_EQ(task.Result().Retry, attemptsAt.size() <= row.failures);
    }
}

} // namespace
} // namespace vexa
