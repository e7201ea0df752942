/*
 * Builds animations that read a node's value through a getter and write it through a setter.
 * Functions with a target value go through `Change`, which leaves the steps between to `ValueTo`;
 * shakes and punches go through `Swing`, which adds an offset to a value at rest. The lambdas do
 * their work later, when a playback applies the steps.
 */
#include "platform/engine/tween/Tweens.h"

namespace vexa {
namespace {

template <class Value>
using NodeSetter = Node& (Node::*)(Value);

// The lambdas hold a bare reference to the node; `Needing` is what makes the playback stop before
// it would touch a destroyed one.
template <class Value, class Getter>
Animation Change(Node& node, Getter get, NodeSetter<Value> set, Value to, float duration, Easing easing) {
    return ValueTo([&node, get] { return std::invoke(get, node); }, to, duration, easing,
                   [&node, set](Value value) { (node.*set)(value); })
        .Needing(node);
}

template <class Value, class Offset>
Animation Swing(Node& node, Value (Node::*get)() const, NodeSetter<Value> set, float duration, Offset offsetAt) {
    return Animation(duration,
                     [&node, get, set, offsetAt, rest = Value()](float progress, bool isFirst) mutable {
                         // Read once a round, when the first step is applied. Later steps write
                         // rest plus offset, so offsets never pile up, and the zero offset at
                         // progress 1 puts the node back at rest.
                         if (isFirst) rest = (node.*get)();
                         (node.*set)(rest + offsetAt(progress));
                     })
        .Needing(node);
}

} // namespace

Animation MoveTo(Node& node, Vec2 position, float duration, Easing easing) {
    return Change(node, &Node::Position, &Node::SetPosition, position, duration, easing);
}

Animation MoveXTo(Node& node, float x, float duration, Easing easing) {
    return Change(node, [](const Node& moved) { return moved.Position().x; }, &Node::SetX, x, duration, easing);
}

Animation MoveYTo(Node& node, float y, float duration, Easing easing) {
    return Change(node, [](const Node& moved) { return moved.Position().y; }, &Node::SetY, y, duration, easing);
}

Animation MoveInWorldTo(Node& node, Vec2 position, float duration, Easing easing) {
    return Change(node, &Node::WorldPosition, &Node::SetWorldPosition, position, duration, easing);
}

Animation ScaleTo(Node& node, Vec2 scale, float duration, Easing easing) {
    // Naming `Vec2` settles which form of the setter is meant.
    return Change<Vec2>(node, &Node::Scale, &Node::SetScale, scale, duration, easing);
}

Animation ScaleTo(Node& node, float scale, float duration, Easing easing) {
    return ScaleTo(node, Vec2(scale), duration, easing);
}

Animation RotateTo(Node& node, float degrees, float duration, Easing easing) {
    return Change(node, &Node::Rotation, &Node::SetRotation, degrees, duration, easing);
}

Animation ResizeTo(Node& node, Vec2 sizeDelta, float duration, Easing easing) {
    return Change(node, &Node::SizeDelta, &Node::SetSizeDelta, sizeDelta, duration, easing);
}

Animation ShakePosition(Node& node, const Vibration& vibration) {
    return Swing(node, &Node::Position, &Node::SetPosition, vibration.Duration,
                 [vibration](float progress) { return vibration.ShakeAt(progress); });
}

Animation ShakeRotation(Node& node, const Vibration& vibration) {
    return Swing(node, &Node::Rotation, &Node::SetRotation, vibration.Duration,
                 [vibration](float progress) { return vibration.ShakeAt(progress).x; });
}

// The offset is added, not multiplied: with strength 0.2, frequency 10, duration 0.5 and falloff,
// a scale of 1 peaks after 0.05 s at about 1 + 0.2 * 0.9 = 1.18.
Animation PunchScale(Node& node, const Vibration& vibration) {
    return Swing<Vec2>(node, &Node::Scale, &Node::SetScale, vibration.Duration,
                       [vibration](float progress) { return vibration.PunchAt(progress); });
}

} // namespace vexa
