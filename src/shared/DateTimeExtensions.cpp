/*
 * Computes calendar boundaries in UTC and converts times to and from ISO 8601 text. The boundaries
 * build on `StartOfDay`, which cuts a time down to its date, and the week and month functions step
 * from there. Parsing checks the shape of the text first and converts digits afterwards, so the
 * conversion can rely on what the check has let through.
 */
#include "shared/DateTimeExtensions.h"

#include "shared/ParseInteger.h"
#include "shared/records/FlatDate.h"

#include <fmt/format.h>

#include <algorithm>

namespace vexa {
namespace {

using namespace std::chrono;

year_month MonthOf(system_clock::time_point time) {
    const year_month_day date(StartOfDay(time));
    return date.year() / date.month();
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsFraction(std::string_view text) {
    // The size test refuses a lone ".", since `all_of` is true for an empty rest.
    return text.size() > 1 && text.front() == '.' && std::ranges::all_of(text.substr(1), IsDigit);
}

} // namespace

std::string TimeSinceUtcNow(sys_seconds time, system_clock::time_point now) {
    // Ordered from longest to shortest, because the first unit that fits at least once wins.
    // 90,000 seconds is one whole day and some rest, so the answer is "1 day ago". A negative span
    // gives no positive count and falls through the loop.
    constexpr std::pair<seconds, const char*> Units[] = {{24h, "day"}, {1h, "hour"}, {1min, "minute"}, {1s, "second"}};

    const seconds span = floor<seconds>(now) - time;
    for (const auto& [length, unit] : Units) {
        if (const auto count = span / length; count > 0) {
            return fmt::format("{} {}{} ago", count, unit, count == 1 ? "" : "s");
        }
    }
    return "0 seconds ago";
}

sys_days StartOfDay(system_clock::time_point time) {
    return floor<days>(time);
}

sys_days StartOfWeek(system_clock::time_point time) {
    // Weekday subtraction wraps to 0 through 6 days: a Wednesday goes back 3, a Sunday stays.
    return StartOfDay(time) - (weekday(StartOfDay(time)) - Sunday);
}

sys_days StartOfMonth(system_clock::time_point time) {
    return MonthOf(time) / 1;
}

sys_days EndOfDay(system_clock::time_point time) {
    return StartOfDay(time) + days(1);
}

sys_days EndOfWeek(system_clock::time_point time) {
    return StartOfWeek(time) + (Saturday - Sunday);
}

sys_days EndOfMonth(system_clock::time_point time) {
    // `last` resolves to the month's real length, such as 29 for February 2024.
    return MonthOf(time) / last;
}

std::string ToIso8601(sys_seconds time) {
    const FlatDate date = FlatDate::From(time);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", date.Year, date.Month, date.Day, date.Hour, date.Minute,
                       date.Second);
}

std::optional<sys_seconds> ParseIso8601(std::string_view text) {
    constexpr std::string_view Shape = "0000-00-00T00:00:00";
    const auto fitsShape = [](char c, char shape) { return shape == '0' ? IsDigit(c) : c == shape; };

    if (text.ends_with('Z')) {
        text.remove_suffix(1);
    }
    // A text shorter than the shape fails here too, so the `substr` below cannot start past the
    // end.
    if (!std::ranges::equal(text.substr(0, Shape.size()), Shape, fitsShape)) {
        return std::nullopt;
    }
    if (const std::string_view rest = text.substr(Shape.size()); !rest.empty() && !IsFraction(rest)) {
        return std::nullopt;
    }

    // The shape check has proved these characters to be digits, so the optional holds a value, and
    // 99 at most fits the byte.
    const auto twoDigits = [text](size_t at) { return static_cast<uint8_t>(*ParseInteger(text.substr(at, 2))); };
    const auto fullYear = static_cast<uint16_t>(*ParseInteger(text.substr(0, 4)));
    const FlatDate date{fullYear, twoDigits(5), twoDigits(8), twoDigits(11), twoDigits(14), twoDigits(17)};
    // Month 13 fits the shape, so the fields still have to pass `IsValid` before they become a
    // time.
    return date.IsValid() ? std::optional(date.DateTime()) : std::nullopt;
}

} // namespace vexa
