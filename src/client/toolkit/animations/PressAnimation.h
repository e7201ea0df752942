#pragma once

#include "client/toolkit/buttons/ButtonBase.h"
#include "client/toolkit/helpers/PaddedRectScaler.h"
#include "platform/engine/tween/Animation.h"
#include "platform/engine/tween/Tween.h"

namespace vexa {

/// How a button answers the finger. Add it before anything else listens to the button, so that a click's handlers
/// can override the release.
class PressAnimation : public Component {
public:
    float CurrentScale() const { return GetNode().Scale().x; }

protected:
    PressAnimation(Node& node, const ButtonBase& button);

    virtual Animation PressDownAnimation() = 0;
    virtual Animation ReleaseAnimation() = 0;
    /// For a press that did not become a click; may be empty.
    virtual Animation ReturnNormalAnimation() = 0;
    virtual void ResetScale() { Scaler().ScaleByRatio(1); }

    void OverrideActiveTween(Animation animation) { _animationTween.Replace(Play(std::move(animation))); }
    PaddedRectScaler Scaler() const { return PaddedRectScaler(GetNode()); }

private:
    void OnDisable() override;
    void React(Animation (PressAnimation::*animation)());

    Tween _animationTween;
};

} // namespace vexa
