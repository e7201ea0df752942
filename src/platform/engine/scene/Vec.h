#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cmath>
#include <numbers>

namespace vexa {

/// The presentation's vectors. They start at zero, y points up, and angles are degrees, counter-clockwise.
using Vec2 = glm::vec2;
using Vec4 = glm::vec4;

constexpr float ToRadians(float degrees) {
    return degrees * (std::numbers::pi_v<float> / 180);
}
constexpr float ToDegrees(float radians) {
    return radians * (180 / std::numbers::pi_v<float>);
}

/// The unit vector at an angle from +x.
inline Vec2 DirectionOf(float degrees) {
    return {std::cos(ToRadians(degrees)), std::sin(ToRadians(degrees))};
}

/// The angle from +x to `v`, in [-180, 180]; 0 for the zero vector.
inline float AngleOf(Vec2 v) {
    return ToDegrees(std::atan2(v.y, v.x));
}

/// `v` turned a quarter turn counter-clockwise.
inline Vec2 Perpendicular(Vec2 v) {
    return {-v.y, v.x};
}

inline Vec2 Rotated(Vec2 v, float degrees) {
    const Vec2 axis = DirectionOf(degrees);
    return axis * v.x + Perpendicular(axis) * v.y;
}

/// `v` at length 1, or zero if it is too short to have a direction.
inline Vec2 Normalized(Vec2 v) {
    constexpr float Shortest = 0.00001f;
    const float length = glm::length(v);
    return length > Shortest ? v / length : Vec2(0);
}

} // namespace vexa
