/*
 * Counts a shown number towards an end that can be changed on the way.
 */
#include "client/home-menu/bars/CounterDisplay.h"

#include "platform/engine/tween/Animation.h"

namespace vexa {

void CounterDisplay::SetAmount(int amount) {
    _changeAnimation.Stop();
    Show(amount);
}

void CounterDisplay::SetAnimatedAmount(int start, int end, float duration) {
    _changeAnimation.Complete();
    _end = end;

    // _end is read at each step, so after Settle(180) a count from 100 to 200 shows 140 at a share
    // of 0.5.
    const auto showShare = [=, this](double share) { Show(static_cast<int>(std::lerp(start, _end, share))); };
    _changeAnimation = Play(Animate(0, 1, duration, Ease::OutQuad, showShare));
}

void CounterDisplay::Settle(int amount) {
    if (IsCounting()) {
        _end = amount;
    } else {
        SetAmount(amount);
    }
}

} // namespace vexa
