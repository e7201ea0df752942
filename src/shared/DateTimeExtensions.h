#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace vexa {

/// How long ago `time` was, in its largest unit: "1 day ago", "2 hours ago". The future is "0 seconds ago".
std::string TimeSinceUtcNow(std::chrono::sys_seconds time, std::chrono::system_clock::time_point now);

std::chrono::sys_days StartOfDay(std::chrono::system_clock::time_point time);
/// Weeks run from Sunday to Saturday.
std::chrono::sys_days StartOfWeek(std::chrono::system_clock::time_point time);
std::chrono::sys_days StartOfMonth(std::chrono::system_clock::time_point time);

/// The start of the next day.
std::chrono::sys_days EndOfDay(std::chrono::system_clock::time_point time);
/// The start of the week's last day.
std::chrono::sys_days EndOfWeek(std::chrono::system_clock::time_point time);
/// The start of the month's last day.
std::chrono::sys_days EndOfMonth(std::chrono::system_clock::time_point time);

/// "2026-12-18T01:26:23Z"
std::string ToIso8601(std::chrono::sys_seconds time);
/// Reads a UTC time. A fraction of a second is dropped, and the closing "Z" may be missing.
std::optional<std::chrono::sys_seconds> ParseIso8601(std::string_view text);

} // namespace vexa
