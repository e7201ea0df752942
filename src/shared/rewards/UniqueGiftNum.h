#pragma once

#include "shared/records/FlatDate.h"

/// Numbers gifts by the moment they were made.
namespace vexa::UniqueGiftNum {

/// The last two digits of `value`, moved left by `place` decimal places.
constexpr uint32_t SetPlace(int value, int place) {
    uint32_t placed = static_cast<uint32_t>(value) % 100;
    for (int i = 0; i < place; ++i) {
        placed *= 10;
    }
    return placed;
}

/// Reads MMDDhhmmXX, where XX is the second plus `offset`: gifts made in one second differ by their offsets.
inline uint32_t Generate(int offset, std::chrono::system_clock::time_point now) {
    const FlatDate date = FlatDate::From(now);
    return SetPlace(date.Month, 8) + SetPlace(date.Day, 6) + SetPlace(date.Hour, 4) + SetPlace(date.Minute, 2) +
           SetPlace(offset + date.Second, 0);
}

} // namespace vexa::UniqueGiftNum
