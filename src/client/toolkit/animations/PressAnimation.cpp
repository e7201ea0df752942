/*
 * Turns the button's three events into the animations that a derived class supplies, all through
 * one tween, so a new reaction replaces the last.
 */
#include "client/toolkit/animations/PressAnimation.h"

namespace vexa {

PressAnimation::PressAnimation(Node& node, const ButtonBase& button) : Component(node) {
    Listen(button.Pressed, [this] { React(&PressAnimation::PressDownAnimation); });
    Listen(button.Clicked, [this] { React(&PressAnimation::ReleaseAnimation); });
    Listen(button.PressBecameInvalid, [this] { React(&PressAnimation::ReturnNormalAnimation); });
}

void PressAnimation::OnDisable() {
    // Stopped first, or the tween could write over the reset scale.
    _animationTween.Stop();
    ResetScale();
}

void PressAnimation::React(Animation (PressAnimation::*animation)()) {
    if (IsLive()) OverrideActiveTween((this->*animation)());
}

} // namespace vexa
