#include "core/Clock.h"

#include <ctime>

namespace vexa {
namespace {

// Unlike std::chrono::steady_clock, this goes on counting while the device sleeps.
Clock::Duration SinceBoot() {
    timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time);
    return std::chrono::floor<Clock::Duration>(std::chrono::seconds(time.tv_sec) +
                                               std::chrono::nanoseconds(time.tv_nsec));
}

} // namespace

SystemClock::SystemClock() : _bootTime(std::chrono::floor<Duration>(std::chrono::system_clock::now()) - SinceBoot()) {}

Clock::TimePoint SystemClock::Now() const {
    return _bootTime + SinceBoot();
}

} // namespace vexa
