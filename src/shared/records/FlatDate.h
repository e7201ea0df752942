#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace vexa {

/// A UTC date and time to the second, in the small fields that it is stored in.
struct FlatDate {
    uint16_t Year = 0;
    uint8_t Month = 0;
    uint8_t Day = 0;
    uint8_t Hour = 0;
    uint8_t Minute = 0;
    uint8_t Second = 0;

    static FlatDate From(std::chrono::sys_seconds time);
    /// Drops the fraction of a second.
    template <class Duration>
    static FlatDate From(std::chrono::sys_time<Duration> time) {
        return From(std::chrono::floor<std::chrono::seconds>(time));
    }

    /// False for fields that no calendar has, such as those of a date that was never set.
    bool IsValid() const;
    /// Throws std::out_of_range unless `IsValid`.
    std::chrono::sys_seconds DateTime() const;
    /// "MM/dd/yyyy HH:mm:ss"
    std::string ToString() const;

    auto operator<=>(const FlatDate&) const = default;
};

} // namespace vexa
