/*
 * Formats the time between two moments, leaving out the units that are zero.
 */
#include "client/toolkit/helpers/TimeLeftCalculation.h"

#include <fmt/format.h>

namespace vexa {

std::string TimeLeftCalculation::TimeLeft(Clock::TimePoint end, Clock::TimePoint now) {
    if (now > end) return "Refresh Required";

    const auto days = std::chrono::floor<std::chrono::days>(end - now);
    const std::chrono::hh_mm_ss rest(end - now - days);

    std::string text;
    if (days.count() != 0) text += fmt::format("{}d", days.count());
    if (rest.hours().count() != 0) text += fmt::format(" {}h", rest.hours().count());
    if (rest.minutes().count() != 0) text += fmt::format(" {}m", rest.minutes().count());
    // Seconds appear only when less than a day is left: 93,784 seconds read "1d 2h 3m", without
    // the remaining 4 seconds.
    if (days.count() == 0 && rest.seconds().count() != 0) text += fmt::format(" {}s", rest.seconds().count());
    return text;
}

} // namespace vexa
