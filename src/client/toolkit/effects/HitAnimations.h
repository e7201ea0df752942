#pragma once

#include "client/toolkit/effects/IWhiteOut.h"
#include "platform/engine/tween/Tweens.h"

// How things flinch when they are struck.

namespace vexa {

/// Rattles a node about `rest`, across the direction of the blow, and leaves it there.
Animation SidewaysShake(Node& node, Vec2 rest, Vec2 normal, float strength, float duration);

Animation WhiteFlicker(IWhiteOut& target, float frequency, float duration);

} // namespace vexa
