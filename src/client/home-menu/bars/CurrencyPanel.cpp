/*
 * Moves a currency counter with the upper bar, drops it in alone when the bar is away, and makes
 * its icon jump on a gain.
 */
#include "client/home-menu/bars/CurrencyPanel.h"

#include "platform/engine/tween/Tweens.h"

namespace vexa {
namespace {

constexpr float AboveTheScreen = 60;
constexpr float SlideDuration = 0.25f;
constexpr float BumpScale = 1.25f;
constexpr float BumpDuration = 0.15f;

} // namespace

void CurrencyPanel::SetYOffset(float offset) {
    // The bar takes over the position, so a reveal is stopped and the button it disabled works
    // again.
    _revealAnimation.Stop();
    _barOffset = offset;
    _layout.Button.SetEnabled(true);
    GetNode().SetY(UpperBarLayout::RestingY + offset);
}

void CurrencyPanel::Reveal(float seconds) {
    if (_barOffset == 0) return;

    Node& node = GetNode();
    // A reveal under way goes on from its present height instead of jumping back up.
    if (!_revealAnimation.IsAlive()) node.SetY(AboveTheScreen);

    // It is only to be looked at: the shop cannot be reached from here.
    _layout.Button.SetEnabled(false);
    _revealAnimation.Replace(Play(Sequence(MoveYTo(node, UpperBarLayout::RestingY, SlideDuration, Ease::OutBack),
                                           Wait(seconds), MoveYTo(node, AboveTheScreen, SlideDuration, Ease::InBack))));
}

void CurrencyPanel::Bump() {
    _layout.Icon.SetScale(BumpScale);
    _bumpAnimation.Replace(Play(ScaleTo(_layout.Icon, 1, BumpDuration)));
}

} // namespace vexa
