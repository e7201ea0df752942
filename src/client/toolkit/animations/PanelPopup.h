#pragma once

#include "platform/engine/tween/Tweens.h"

namespace vexa {

/// Lets a panel spring to its size as it appears.
class PanelPopup {
public:
    PanelPopup(Node& panel, float overshootStrength) : _panel(panel), _overshootStrength(overshootStrength) {}

    void Play() {
        _panel.SetScale(StartingScale);
        _popupAnimation.Replace(_panel.Play(ScaleTo(_panel, 1, Duration, Easing::Overshoot(_overshootStrength))));
    }

    void StopPopup() const { _popupAnimation.Stop(); }

private:
    static constexpr float StartingScale = 0.9f;
    static constexpr float Duration = 1.0f / 6;

    Node& _panel;
    float _overshootStrength;
    Tween _popupAnimation;
};

} // namespace vexa
