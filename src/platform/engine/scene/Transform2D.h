#pragma once

#include "platform/engine/scene/Rect.h"

namespace vexa {

/// Maps the points of one space into another: where its two axes and its origin end up.
struct Transform2D {
    Vec2 XAxis{1, 0};
    Vec2 YAxis{0, 1};
    Vec2 Origin{0, 0};

    /// Scales, then turns, then moves.
    static Transform2D From(Vec2 position, float degrees = 0, Vec2 scale = Vec2(1)) {
        const Vec2 axis = degrees == 0 ? Vec2(1, 0) : DirectionOf(degrees);
        return {axis * scale.x, Perpendicular(axis) * scale.y, position};
    }

    Vec2 ApplyToVector(Vec2 v) const { return {XAxis.x * v.x + YAxis.x * v.y, XAxis.y * v.x + YAxis.y * v.y}; }
    Vec2 Apply(Vec2 p) const {
        return {XAxis.x * p.x + YAxis.x * p.y + Origin.x, XAxis.y * p.x + YAxis.y * p.y + Origin.y};
    }

    /// The upright rectangle around the image of `rect`.
    Rect Apply(const Rect& rect) const {
        const Vec2 size = glm::abs(XAxis * rect.Width()) + glm::abs(YAxis * rect.Height());
        return Rect::Around(Apply(rect.Center()), size);
    }

    /// How much it enlarges lengths, on average.
    float MeanScale() const { return (glm::length(XAxis) + glm::length(YAxis)) / 2; }

    /// A transform that flattens the plane has no inverse; this one then sends everything to zero.
    Transform2D Inverse() const {
        const float determinant = XAxis.x * YAxis.y - YAxis.x * XAxis.y;
        if (determinant == 0) return {Vec2(0), Vec2(0), Vec2(0)};

        Transform2D inverse{Vec2(YAxis.y, -XAxis.y) / determinant, Vec2(-YAxis.x, XAxis.x) / determinant};
        inverse.Origin = -inverse.ApplyToVector(Origin);
        return inverse;
    }

    /// First `inner`, then `outer`.
    friend Transform2D operator*(const Transform2D& outer, const Transform2D& inner) {
        return {outer.ApplyToVector(inner.XAxis), outer.ApplyToVector(inner.YAxis), outer.Apply(inner.Origin)};
    }
};

} // namespace vexa
