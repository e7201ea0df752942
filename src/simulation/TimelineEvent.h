#pragma once

#include "simulation/fixed/F64.h"

#include <cstdint>
#include <string>

namespace vexa {

enum class TimelineEventType : uint8_t { SpeedUp = 0, AllHeal = 1, ElixirUp_2x = 2 };

std::string ToString(TimelineEventType type);

/// Something that happens to the whole match at a set time.
struct TimelineEvent {
    TimelineEventType Type = TimelineEventType::SpeedUp;
    F64 Magnitude{};
    int AtSeconds = 0;

    bool operator==(const TimelineEvent&) const = default;
};

} // namespace vexa
