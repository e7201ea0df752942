#pragma once

#include "core/Clock.h"

#include <string>

namespace vexa {

/// The text of a countdown, such as "2d 4h 10m" or " 3m 20s".
struct TimeLeftCalculation {
    static std::string TimeLeft(Clock::TimePoint end, Clock::TimePoint now);
};

} // namespace vexa
