#pragma once

#include "client/home-menu/navigation/MenuTransition.h"

namespace vexa {

/// Leaves a canvas as soon as that can be done: at once, or when the canvas has finished sliding in.
class MenuTransitionBackToggler {
public:
    MenuTransitionBackToggler(MenuTransition& transition, const CanvasStateBroadcaster& canvas)
        : _transition(transition) {
        _subscriptions += canvas.CanvasStateChanged.Subscribe([this] { _goBack = _finishedAnimating = false; });
        _subscriptions += transition.OnFinishedAnimating.Subscribe([this, &canvas] {
            _finishedAnimating = canvas.IsOn();
            GoBackIfDue();
        });
    }

    void ToggleBack() {
        _goBack = true;
        GoBackIfDue();
    }

private:
    void GoBackIfDue() {
        if (_goBack && _finishedAnimating) _transition.CanvasTransitionBack();
    }

    MenuTransition& _transition;
    bool _goBack = false;
    bool _finishedAnimating = false;
    Subscriptions _subscriptions;
};

} // namespace vexa
