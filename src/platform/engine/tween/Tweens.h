#pragma once

#include "platform/engine/scene/Color.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/tween/Animation.h"
#include "platform/engine/tween/Tween.h"

// The animations of nodes and of anything with a colour. Each starts from the value that it finds when its turn
// comes, and stops its tween if its target is destroyed.

namespace vexa {

Animation MoveTo(Node& node, Vec2 position, float duration, Easing easing = {});
Animation MoveXTo(Node& node, float x, float duration, Easing easing = {});
Animation MoveYTo(Node& node, float y, float duration, Easing easing = {});
Animation MoveInWorldTo(Node& node, Vec2 position, float duration, Easing easing = {});

Animation ScaleTo(Node& node, Vec2 scale, float duration, Easing easing = {});
Animation ScaleTo(Node& node, float scale, float duration, Easing easing = {});
Animation RotateTo(Node& node, float degrees, float duration, Easing easing = {});
Animation ResizeTo(Node& node, Vec2 sizeDelta, float duration, Easing easing = {});

Animation ShakePosition(Node& node, const Vibration& vibration);
/// The strength's x is in degrees.
Animation ShakeRotation(Node& node, const Vibration& vibration);
Animation PunchScale(Node& node, const Vibration& vibration);

template <class Target>
Animation ColorTo(Target& target, Color color, float duration, Easing easing = {}) {
    return ValueTo([&target] { return target.GetColor(); }, color, duration, easing,
                   [&target](Color value) { target.SetColor(value); })
        .Needing(target);
}

template <class Target>
Animation FadeTo(Target& target, float alpha, float duration, Easing easing = {}) {
    return ValueTo([&target] { return target.GetColor().A; }, alpha, duration, easing,
                   [&target](float value) { target.SetColor(target.GetColor().WithAlpha(value)); })
        .Needing(target);
}

} // namespace vexa
