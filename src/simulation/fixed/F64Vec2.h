/*
 * Builds plane geometry on F64, working component by component. Lengths, distances and the angles
 * of vectors go through `SqrMagnitude`, so its range limits theirs, and vectors too short to
 * square to anything count as having no length. Angles come from RawMath's arc functions by way of
 * F64, and `FromAngleToVector` goes the other way.
 */
#pragma once

#include "simulation/fixed/F64.h"

namespace vexa {

/// A position, a velocity or a direction on the field. Angles are radians, anticlockwise from the right.
struct F64Vec2 {
    F64 X;
    F64 Y;

    static const F64Vec2 Zero, Up, Down, Left, Right;

    constexpr F64Vec2() = default;
    constexpr F64Vec2(F64 x, F64 y) : X(x), Y(y) {}
    constexpr F64Vec2(int x, int y) : X(x), Y(y) {}
    constexpr F64Vec2(int x, F64 y) : X(x), Y(y) {}
    constexpr F64Vec2(F64 x, int y) : X(x), Y(y) {}

    constexpr bool operator==(const F64Vec2&) const = default;

    friend constexpr F64Vec2 operator-(F64Vec2 v) { return {-v.X, -v.Y}; }
    friend constexpr F64Vec2 operator+(F64Vec2 a, F64Vec2 b) { return {a.X + b.X, a.Y + b.Y}; }
    friend constexpr F64Vec2 operator-(F64Vec2 a, F64Vec2 b) { return {a.X - b.X, a.Y - b.Y}; }
    friend constexpr F64Vec2 operator+(F64Vec2 v, F64 s) { return {v.X + s, v.Y + s}; }
    friend constexpr F64Vec2 operator-(F64Vec2 v, F64 s) { return {v.X - s, v.Y - s}; }
    friend constexpr F64Vec2 operator*(F64Vec2 v, F64 s) { return {v.X * s, v.Y * s}; }
    friend constexpr F64Vec2 operator*(F64 s, F64Vec2 v) { return v * s; }
    friend constexpr F64Vec2 operator/(F64Vec2 v, F64 s) { return {v.X / s, v.Y / s}; }

    constexpr F64Vec2& operator+=(F64Vec2 other) { return *this = *this + other; }
    constexpr F64Vec2& operator-=(F64Vec2 other) { return *this = *this - other; }
    constexpr F64Vec2& operator*=(F64 s) { return *this = *this * s; }

    // The sum wraps from 2^31 up, so vectors must stay shorter than about 46,340.
    constexpr F64 SqrMagnitude() const { return Dot(*this, *this); }
    constexpr F64 Magnitude() const { return F64::Sqrt(SqrMagnitude()); }

    /// The zero vector stays zero.
    constexpr F64Vec2 Normalized() const { return F64::RSqrt(SqrMagnitude()) * *this; }

    static constexpr F64 Dot(F64Vec2 a, F64Vec2 b) { return a.X * b.X + a.Y * b.Y; }
    static constexpr F64 Distance(F64Vec2 a, F64Vec2 b) { return (a - b).Magnitude(); }

    /// From 0 to pi; 0 if either has no length.
    static constexpr F64 Angle(F64Vec2 from, F64Vec2 to) {
        // One root serves both lengths, but the product of the squares must stay below 2^31:
        // lengths of 200 and 300 give 3.6 * 10^9 and wrap.
        const F64 lengths = F64::Sqrt(from.SqrMagnitude() * to.SqrMagnitude());
        if (lengths < F64::_1OverInfinity) return F64::Zero;
        return F64::Acos(F64::Clamp(Dot(from, to) / lengths, -F64::One, F64::One));
    }

    /// From -pi to pi.
    static constexpr F64 SignedAngleFromRight(F64Vec2 v) {
        // Products round down, so a vector with both components smaller than 1/65,536 in size
        // squares to zero and gets angle zero.
        return v.Magnitude() < F64::_1OverInfinity ? F64::Zero : F64::Atan2(v.Y, v.X);
    }

    /// From 0 up to two pi.
    static constexpr F64 UnsignedAngleFromRight(F64Vec2 v) {
        const F64 angle = SignedAngleFromRight(v);
        // Only the lower half needs the full turn added: straight down goes from -pi/2 to 3 pi/2.
        return angle < 0 ? angle + F64::Pi2 : angle;
    }

    static constexpr F64Vec2 FromAngleToVector(F64 radians) { return {F64::Cos(radians), F64::Sin(radians)}; }
};

inline constexpr F64Vec2 F64Vec2::Zero{0, 0};
inline constexpr F64Vec2 F64Vec2::Up{0, 1};
inline constexpr F64Vec2 F64Vec2::Down{0, -1};
inline constexpr F64Vec2 F64Vec2::Left{-1, 0};
inline constexpr F64Vec2 F64Vec2::Right{1, 0};

} // namespace vexa
