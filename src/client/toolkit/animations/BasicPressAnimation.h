#pragma once

#include "client/toolkit/animations/PressAnimation.h"

namespace vexa {

/// An ordinary button sinks a little under the finger and springs back.
class BasicPressAnimation final : public PressAnimation {
public:
    BasicPressAnimation(Node& node, const ButtonBase& button) : PressAnimation(node, button) {}

private:
    /// In interface units, off the longer side.
    static constexpr float ChangeAmount = 10;

    Animation PressDownAnimation() override { return Shrink(0, ChangeAmount, 0.25f, Ease::OutExpo); }
    Animation ReleaseAnimation() override { return Shrink(ChangeAmount, 0, 0.166f, Ease::OutBack); }
    Animation ReturnNormalAnimation() override { return Shrink(ChangeAmount, 0, 0.142f, {}); }

    Animation Shrink(float from, float to, float duration, Easing easing) const {
        return Animate(from, to, duration, easing, [this](float value) { Scaler().ScaledByValue(value); });
    }
};

} // namespace vexa
