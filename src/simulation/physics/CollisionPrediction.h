#pragma once

#include "simulation/fixed/F64Vec2.h"

#include <cstdint>

namespace vexa {

enum class CollisionType : uint8_t { None, Ground, Top, Target };

/// What a moving body will meet next, and when.
struct CollisionPrediction {
    static constexpr F64 SameThreshold = F64::_1Over1000;

    CollisionType Type = CollisionType::None;
    /// In seconds since the match began.
    F64 CollisionTime = F64(-1);
    /// Along the wall that is met, or from the mover to its target.
    F64Vec2 FacingDirection{};

    static constexpr CollisionPrediction NoCollision() { return {}; }

    constexpr bool IsValid() const { return Type != CollisionType::None; }
    constexpr bool IsGround() const { return Type == CollisionType::Ground || Type == CollisionType::Top; }
    constexpr bool IsMoreUrgentThan(const CollisionPrediction& other) const {
        return CollisionTime < other.CollisionTime;
    }
    constexpr F64 SecondsUntilCollision(F64 timeElapsed) const { return CollisionTime - timeElapsed; }

    constexpr bool IsSame(const CollisionPrediction& other) const {
        if (Type != other.Type || F64::Abs(CollisionTime - other.CollisionTime) > SameThreshold) return false;
        return Type != CollisionType::Target || F64Vec2::Angle(FacingDirection, other.FacingDirection) < SameThreshold;
    }
};

} // namespace vexa
