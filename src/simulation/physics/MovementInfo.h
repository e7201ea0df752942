#pragma once

#include "simulation/fixed/F64Vec2.h"

namespace vexa {

/// Where a flight ends: on a side wall, which is the ground to those who stand on it, or at an end of the field.
enum class PredictionTarget { Ground, Top };

/// One straight flight at constant velocity, up to the first wall.
struct MovementInfo {
    F64Vec2 StartPos{};
    F64Vec2 EndPos{};
    F64Vec2 InitialVelocity{};
    F64 Duration{};
    PredictionTarget Target = PredictionTarget::Ground;

    constexpr bool HasArrived(F64 seconds) const { return seconds >= Duration; }

    constexpr F64Vec2 CalculatePosition(F64 seconds) const {
        return HasArrived(seconds) ? EndPos : StartPos + InitialVelocity * seconds;
    }
};

} // namespace vexa
