/*
 * Splits a UTC second count into calendar fields and joins them back, with `IsValid` guarding the
 * way back so that `DateTime` does not compute from an impossible date.
 */
#include "shared/records/FlatDate.h"

#include <cstdio>
#include <stdexcept>

namespace vexa {
namespace {

using namespace std::chrono;

constexpr int LastYear = 9999;

year_month_day CalendarDay(const FlatDate& date) {
    return year(date.Year) / month(date.Month) / day(date.Day);
}

} // namespace

FlatDate FlatDate::From(sys_seconds time) {
    // Rounding down, not towards zero, keeps the time of day non-negative before 1970: -1 second
    // becomes 12/31/1969 23:59:59.
    const sys_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(time - midnight);
    return {
        .Year = static_cast<uint16_t>(int(date.year())),
        .Month = static_cast<uint8_t>(unsigned(date.month())),
        .Day = static_cast<uint8_t>(unsigned(date.day())),
        .Hour = static_cast<uint8_t>(clock.hours().count()),
        .Minute = static_cast<uint8_t>(clock.minutes().count()),
        .Second = static_cast<uint8_t>(clock.seconds().count()),
    };
}

bool FlatDate::IsValid() const {
    // `ok()` knows month lengths and leap years, so 02/29 passes in 2024 and fails in 2023. A leap
    // second, 60, is refused.
    return Year >= 1 && Year <= LastYear && CalendarDay(*this).ok() && Hour < 24 && Minute < 60 && Second < 60;
}

sys_seconds FlatDate::DateTime() const {
    if (!IsValid()) {
        throw std::out_of_range("Not a calendar date: " + ToString());
    }
    return sys_days(CalendarDay(*this)) + hours(Hour) + minutes(Minute) + seconds(Second);
}

std::string FlatDate::ToString() const {
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", Month, Day, Year, Hour, Minute, Second);
    return text;
}

} // namespace vexa
