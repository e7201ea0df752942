#pragma once

#include "client/toolkit/animations/PressAnimation.h"

namespace vexa {

class GameCardDisplay;

/// A card of the hand sinks under the finger, and stands out while it is selected.
class GameCardPressAnimation final : public PressAnimation {
public:
    static constexpr float PressedScale = 0.9f;
    static constexpr float SelectedScale = 1.1f;

    GameCardPressAnimation(Node& node, const ButtonBase& button, GameCardDisplay& display)
        : PressAnimation(node, button), _display(display) {}

    void PressedToSelected();
    void SelectedToNormal();
    void PressedToNormal();

private:
    Animation PressDownAnimation() override;
    Animation ReleaseAnimation() override;
    Animation ReturnNormalAnimation() override;
    void ResetScale() override;

    Animation Scale(float from, float to, float duration, Easing easing) const;

    GameCardDisplay& _display;
};

} // namespace vexa
