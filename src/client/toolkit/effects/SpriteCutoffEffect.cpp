/*
 * Plays a single punch of the sprite's scale, after completing any animation still running.
 */
#include "client/toolkit/effects/SpriteCutoffEffect.h"

#include "platform/engine/tween/Tweens.h"

namespace vexa {

void SpriteCutoffEffect::OspoPaintPunchAnimation() {
    StartSequence(PunchScale(GetNode(), {.Strength = Vec2(0.5f), .Duration = 0.2f, .Frequency = 1}));
}

} // namespace vexa
