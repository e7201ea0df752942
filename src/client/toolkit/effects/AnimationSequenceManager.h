#pragma once

#include "client/toolkit/effects/IWhiteOut.h"
#include "platform/engine/scene/Vec.h"
#include "platform/engine/tween/Tween.h"

namespace vexa {

class Node;

/// Lets an entity's visual flinch: one shake and one white flicker at a time. If the node is part of a pooled effect,
/// they stop when that goes back.
class AnimationSequenceManager {
public:
    void ShakeTransform(Node& node, Vec2 normal, float strength, float duration);
    /// `whiteOut` must last as long as `node`.
    void HitWhiteEffectAnimation(Node& node, float duration, IWhiteOut& whiteOut);

private:
    Tween _shakeTransformTween;
    Tween _hitWhiteEffectTween;
};

} // namespace vexa
