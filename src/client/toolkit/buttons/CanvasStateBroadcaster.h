#pragma once

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Vec.h"

namespace vexa {

/// Tells the components on a menu canvas what the navigator does with it.
class CanvasStateBroadcaster final : public Component {
public:
    explicit CanvasStateBroadcaster(Node& node) : Component(node) {}

    Event<bool> CanvasStateChanged;
    /// With whether the canvas is coming or going.
    Event<bool> VerticalMovementStarted;
    Event<Vec2> OnSetOffset;

    float CurrentXOffset() const { return _currentXOffset; }

    void BroadcastCanvasState(bool isOn) { CanvasStateChanged.Raise(isOn); }
    void BroadcastVerticalMovement(bool isComing) { VerticalMovementStarted.Raise(isComing); }

    void SetOffset(Vec2 offset) {
        _currentXOffset = offset.x;
        OnSetOffset.Raise(offset);
    }

private:
    float _currentXOffset = 0;
};

} // namespace vexa
