#pragma once

#include "platform/engine/scene/Vec.h"

namespace vexa {

/// An upright rectangle, from its lower left corner to its upper right one.
struct Rect {
    Vec2 Min{0};
    Vec2 Max{0};

    static Rect FromSize(Vec2 min, Vec2 size) { return {min, min + size}; }
    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }
    static Rect Unit() { return {Vec2(0), Vec2(1)}; }

    Vec2 Size() const { return Max - Min; }
    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }
    Vec2 Center() const { return (Min + Max) / 2.f; }
    bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }

    /// The point at a fraction of the way across and up.
    Vec2 At(Vec2 fraction) const { return Min + Size() * fraction; }

    bool Contains(Vec2 p) const { return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y; }
    Rect Intersection(const Rect& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }

    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace vexa
