#pragma once

#include "simulation/fixed/F64Vec2.h"

namespace vexa {

/// One rotation, worked out once and applied to many points.
class F64RotationHelper {
public:
    constexpr explicit F64RotationHelper(F64 radians) : _cos(F64::Cos(radians)), _sin(F64::Sin(radians)) {}
    constexpr F64RotationHelper(F64 cos, F64 sin) : _cos(cos), _sin(sin) {}

    static constexpr F64RotationHelper Zero() { return {F64::One, F64::Zero}; }

    // Negate first: -(y * sin) rounds the other way, and every peer must agree to the bit.
    constexpr F64Vec2 RotatePoint(F64Vec2 p) const { return {p.X * _cos + p.Y * -_sin, p.X * _sin + p.Y * _cos}; }
    constexpr F64Vec2 ReverseRotatePoint(F64Vec2 p) const {
        return {p.X * _cos + p.Y * _sin, p.X * -_sin + p.Y * _cos};
    }

private:
    F64 _cos;
    F64 _sin;
};

} // namespace vexa
