/*
 * Turns common layouts into anchors, pivot, position and size delta, which `ApplyTo` hands to a
 * node. Where both anchors coincide the size delta is the size itself; where they lie apart it is
 * added to the distance between them, so margins enter it negated.
 */
#include "platform/engine/canvas/Place.h"

namespace vexa {
namespace {

// `RightMiddle` is 5, so 5 % 3 = 2 and 5 / 3 = 1 give (1, 0.5).
Vec2 PointOf(Anchor anchor) {
    const int index = static_cast<int>(anchor);
    return Vec2(index % 3, index / 3) / 2.f;
}

} // namespace

Place Place::Center(Vec2 position, Vec2 size) {
    return Around(Anchor::CenterMiddle, position, size);
}

Place Place::Around(Anchor anchor, Vec2 position, Vec2 size) {
    return {PointOf(anchor), PointOf(anchor), Vec2(0.5f), position, size};
}

Place Place::Inside(Anchor anchor, Vec2 position, Vec2 size) {
    return {PointOf(anchor), PointOf(anchor), PointOf(anchor), position, size};
}

Place Place::Strip(StretchAnchor line, float offset, float thickness, float margin) {
    // Relies on the enum's order: three vertical lines, then three horizontal ones, each group
    // from low to high.
    const float share = static_cast<float>(static_cast<int>(line) % 3) / 2;
    if (line < StretchAnchor::BottomStretch) {
        return {{share, 0}, {share, 1}, {share, 0.5f}, {offset, 0}, {thickness, -2 * margin}};
    }
    return {{0, share}, {1, share}, {0.5f, share}, {0, offset}, {-2 * margin, thickness}};
}

Place Place::Fill(float margin) {
    return Fill(margin, margin, margin, margin);
}

Place Place::Fill(float left, float bottom, float right, float top) {
    // Margins of 10 left and 30 right move the centre by -10 and take 40 off the width.
    return {Vec2(0), Vec2(1), Vec2(0.5f), Vec2(left - right, bottom - top) / 2.f, -Vec2(left + right, bottom + top)};
}

Place Place::PivotedAtCenter() const {
    return {AnchorMin, AnchorMax, Vec2(0.5f), Position + (Vec2(0.5f) - Pivot) * SizeDelta, SizeDelta};
}

Node& Place::ApplyTo(Node& node) const {
    return node.SetAnchors(AnchorMin, AnchorMax).SetPivot(Pivot).SetPosition(Position).SetSizeDelta(SizeDelta);
}

Node& AddRect(Node& parent, std::string name, const Place& place) {
    return place.ApplyTo(parent.AddChild(std::move(name)));
}

} // namespace vexa
