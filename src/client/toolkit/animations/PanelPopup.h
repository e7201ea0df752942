#pragma once

#include "client/toolkit/buttons/TapGate.h"
#include "platform/engine/tween/Tweens.h"

namespace vexa {

/// Lets a panel spring to its size as it appears. The gate above it, if there is one, stays shut until it has.
class PanelPopup {
public:
    PanelPopup(Node& panel, float overshootStrength) : _panel(panel), _overshootStrength(overshootStrength) {}

    void Play() {
        _panel.SetScale(StartingScale);
        _popupAnimation.Replace(_panel.Play(ScaleTo(_panel, 1, Duration, Easing::Overshoot(_overshootStrength))));
        if (TapGate* gate = _panel.GetAbove<TapGate>()) gate->ShutWhile(_popupAnimation);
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
