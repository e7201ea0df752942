#pragma once

#include "simulation/fixed/F64RotationHelper.h"

namespace vexa {

enum class ShapeType { None, Circle, Rect, RotatedRect };

/// The outline of a body, centred on wherever the body is.
struct Shape {
    ShapeType Type = ShapeType::None;
    /// A circle's radius, or a rectangle's full width.
    F64 A{};
    /// A rectangle's full height.
    F64 B{};
    F64RotationHelper Rotation = F64RotationHelper::Zero();

    static constexpr Shape Circle(F64 radius) { return {ShapeType::Circle, radius}; }
    static constexpr Shape Rect(F64 width, F64 height) { return {ShapeType::Rect, width, height}; }

    static constexpr Shape RotRect(F64 width, F64 height, F64RotationHelper rotation) {
        return {ShapeType::RotatedRect, width, height, rotation};
    }

    static constexpr Shape RotRect(F64 width, F64 height, F64 radians) {
        return RotRect(width, height, F64RotationHelper(radians));
    }
};

} // namespace vexa
