/*
 * Scales a card through the display's press scale, so that a press combines with the card's own
 * scale instead of replacing it. The overrides supply the tweens for a press and a release, and
 * the public methods override the active tween when the selection changes.
 */
#include "client/match-scene/input/GameCardPressAnimation.h"

#include "client/match-scene/input/GameCardDisplay.h"
#include "platform/engine/tween/Tweens.h"

namespace vexa {
namespace {

constexpr float ReleaseDuration = 0.3f;

} // namespace

void GameCardPressAnimation::PressedToSelected() {
    // Begins at the pressed scale because the click that selects a card finds it sunk: 0.9 rises
    // past 1.1 and settles there.
    OverrideActiveTween(Scale(PressedScale, SelectedScale, ReleaseDuration, Easing::Overshoot(2)));
}

void GameCardPressAnimation::SelectedToNormal() {
    OverrideActiveTween(Scale(SelectedScale, 1, 0.2f, Ease::OutExpo));
}

void GameCardPressAnimation::PressedToNormal() {
    OverrideActiveTween(Scale(PressedScale, 1, ReleaseDuration, Ease::OutExpo));
}

Animation GameCardPressAnimation::PressDownAnimation() {
    return Scale(1, PressedScale, 0.25f, Ease::OutExpo);
}

Animation GameCardPressAnimation::ReleaseAnimation() {
    return Scale(PressedScale, 1, 0.166f, Ease::OutBack);
}

// A card from which a drag sets out stays as far down as it has sunk.
Animation GameCardPressAnimation::ReturnNormalAnimation() {
    return {};
}

void GameCardPressAnimation::ResetScale() {
    _display.SetPressScale(1);
}

Animation GameCardPressAnimation::Scale(float from, float to, float duration, Easing easing) const {
    return Animate(from, to, duration, easing, [this](float scale) { _display.SetPressScale(scale); });
}

} // namespace vexa
