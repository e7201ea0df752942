#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace vexa {

/// The current UTC time in steps of 100 ns. It never runs backwards, and any thread may read it.
class Clock {
public:
    using Duration = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    using TimePoint = std::chrono::sys_time<Duration>;

    virtual ~Clock() = default;
    virtual TimePoint Now() const = 0;
};

/// The machine's clock. It reads the date once and counts on from there, so setting the date does not move it.
class SystemClock final : public Clock {
public:
    SystemClock();
    TimePoint Now() const override;

private:
    TimePoint _bootTime;
};

/// A clock that moves only when it is told to.
class ManualClock final : public Clock {
public:
    static constexpr TimePoint DefaultStart = std::chrono::sys_days(std::chrono::year(2026) / 3 / 14);

    explicit ManualClock(TimePoint start = DefaultStart) : _now(start) {}

    TimePoint Now() const override { return _now; }

    template <class Rep, class Period>
    void Advance(std::chrono::duration<Rep, Period> step) {
        if (step.count() > 0) _now = Now() + std::chrono::round<Duration>(step);
    }

private:
    std::atomic<TimePoint> _now;
};

} // namespace vexa
