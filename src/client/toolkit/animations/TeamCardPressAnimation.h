#pragma once

#include "client/toolkit/animations/PressAnimation.h"

namespace vexa {

/// A card of the team gallery sinks under the finger, and stands out while it is selected.
class TeamCardPressAnimation final : public PressAnimation {
public:
    TeamCardPressAnimation(Node& node, const ButtonBase& button) : PressAnimation(node, button) {}

    void PressedToSelected();
    void PressedToNormal();
    void ToNormal();

private:
    Animation PressDownAnimation() override;
    Animation ReleaseAnimation() override;
    Animation ReturnNormalAnimation() override;
    Animation Scale(float from, float to, float duration, Easing easing) const;

    float _prePressScale = 1;
};

} // namespace vexa
