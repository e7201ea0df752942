/*
 * Scales a gallery card for presses and for selection. The base class plays the press, release and
 * cancel animations, while the public methods override the running tween once the outcome for the
 * selection is known. Those start from fixed scales, so they fit only a card that is at that
 * scale.
 */
#include "client/toolkit/animations/TeamCardPressAnimation.h"

namespace vexa {
namespace {

constexpr float Duration = 0.2f;
constexpr float ReleaseDuration = 0.3f;
constexpr float DeselectDuration = 0.4f;
constexpr float PressedScale = 0.85f;
constexpr float SelectedScale = 1.1f;

} // namespace

void TeamCardPressAnimation::PressedToSelected() {
    OverrideActiveTween(Scale(PressedScale, SelectedScale, ReleaseDuration, Easing::Overshoot(2)));
}

void TeamCardPressAnimation::PressedToNormal() {
    OverrideActiveTween(Scale(PressedScale, 1, ReleaseDuration, Ease::OutExpo));
}

void TeamCardPressAnimation::ToNormal() {
    OverrideActiveTween(Scale(SelectedScale, 1, DeselectDuration, Ease::OutExpo));
}

Animation TeamCardPressAnimation::PressDownAnimation() {
    // Kept for a press that comes to nothing: a selected card at 1.1 goes back to 1.1, not to 1.
    _prePressScale = CurrentScale();
    return Scale(CurrentScale(), PressedScale, Duration, Ease::OutExpo);
}

Animation TeamCardPressAnimation::ReleaseAnimation() {
    return Scale(PressedScale, 1, Duration, Ease::OutExpo);
}

Animation TeamCardPressAnimation::ReturnNormalAnimation() {
    // A drag can cut the press short before it reaches 0.85, so this starts from wherever the card
    // is.
    return Scale(CurrentScale(), _prePressScale, Duration, Ease::OutCubic);
}

Animation TeamCardPressAnimation::Scale(float from, float to, float duration, Easing easing) const {
    return Animate(from, to, duration, easing, [this](float ratio) { Scaler().ScaleByRatio(ratio); });
}

} // namespace vexa
