#pragma once

#include "client/toolkit/buttons/CanvasStateBroadcaster.h"
#include "platform/engine/tween/Animation.h"
#include "platform/engine/tween/Tween.h"

namespace vexa {

/// Loops one animation while its canvas is on, for any number of displays to follow in step.
class AnimationBroadcaster : public Component {
protected:
    AnimationBroadcaster(Node& node, const CanvasStateBroadcaster& canvasState) : Component(node) {
        Listen(canvasState.CanvasStateChanged, [this](bool isOn) {
            _isCanvasOn = isOn;
            Restart();
        });
    }

    /// One round, with the pause after it.
    virtual Animation CoreAnimation() = 0;

    /// Broadcasts the pose of rest.
    virtual void Reset() = 0;

private:
    void OnEnable() override { Restart(); }
    void OnDisable() override { Restart(); }

    void Restart() {
        _animationSequence.Stop();
        if (_isCanvasOn && IsLive()) {
            _animationSequence = Play(CoreAnimation().Looped());
        } else {
            Reset();
        }
    }

    Tween _animationSequence;
    bool _isCanvasOn = false;
};

} // namespace vexa
