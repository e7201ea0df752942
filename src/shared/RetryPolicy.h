#pragma once

#include "core/Scheduler.h"
#include "core/Task.h"

#include <algorithm>
#include <concepts>
#include <utility>

namespace vexa {

/// The verdict on one attempt.
enum class BackOffResultType { Success, RetriableFailure, NonRetriableFailure };

template <class Result>
concept IBackoffResult = requires(const Result result) {
    { result.RetryIsRequired() } -> std::same_as<bool>;
};

/// Repeats a failing attempt, with waits that double.
namespace RetryPolicy {

/// The next wait in milliseconds: half of `delay` times `pow`, at most `maxDelay`. Doubles `pow`, up to 32.
constexpr int CalculateDelay(int delay, int maxDelay, int& pow) {
    constexpr int LastDoubled = 30;

    const int64_t product = int64_t{delay} * pow;
    if (pow <= LastDoubled) pow *= 2;
    return std::in_range<int>(product) ? std::min(static_cast<int>(product / 2), maxDelay) : maxDelay;
}

/// Makes at most `retryMax` attempts, and at least one. `attemptAction` starts an attempt and returns its task.
template <class Attempt>
std::invoke_result_t<Attempt&> Exponential(Scheduler& scheduler, int delay, int maxDelay, int retryMax,
                                           Attempt attemptAction) {
    int pow = 1;
    for (int attempt = 1;; ++attempt) {
        IBackoffResult auto result = co_await attemptAction();
        if (attempt >= retryMax || !result.RetryIsRequired()) co_return result;
        co_await scheduler.Delay(std::chrono::milliseconds(CalculateDelay(delay, maxDelay, pow)));
    }
}

} // namespace RetryPolicy

} // namespace vexa
