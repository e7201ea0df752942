#pragma once

#include "platform/engine/scene/Node.h"

namespace vexa {

/// A point of a rectangle.
enum class Anchor {
    LeftBottom,
    CenterBottom,
    RightBottom,
    LeftMiddle,
    CenterMiddle,
    RightMiddle,
    LeftTop,
    CenterTop,
    RightTop,
};

/// A line across a rectangle.
enum class StretchAnchor { LeftStretch, MiddleStretchV, RightStretch, BottomStretch, MiddleStretchH, TopStretch };

/// Where a node lies in its parent's rectangle. As everywhere, x points right and y up.
struct Place {
    Vec2 AnchorMin{0.5f};
    Vec2 AnchorMax{0.5f};
    Vec2 Pivot{0.5f};
    Vec2 Position{0};
    Vec2 SizeDelta{0};

    /// Its centre is `position` away from the parent's.
    static Place Center(Vec2 position, Vec2 size);

    /// Its centre is `position` away from the parent's `anchor`.
    static Place Around(Anchor anchor, Vec2 position, Vec2 size);

    /// Its own `anchor` is `position` away from the parent's, and is its pivot.
    static Place Inside(Anchor anchor, Vec2 position, Vec2 size);

    /// A strip from one side of the parent to the other, less `margin` at both ends, moved across by `offset`.
    static Place Strip(StretchAnchor line, float offset, float thickness, float margin = 0);

    static Place Fill(float margin = 0);
    static Place Fill(float left, float bottom, float right, float top);

    /// The same rectangle, turning and scaling about its centre.
    Place PivotedAtCenter() const;

    Node& ApplyTo(Node& node) const;
};

/// Adds an empty node.
Node& AddRect(Node& parent, std::string name, const Place& place = Place::Fill());

/// Adds a node with a `T(node, args...)` on it.
template <class T, class... Args>
T& Put(Node& parent, std::string name, const Place& place, Args&&... args) {
    return AddRect(parent, std::move(name), place).template Add<T>(std::forward<Args>(args)...);
}

} // namespace vexa
