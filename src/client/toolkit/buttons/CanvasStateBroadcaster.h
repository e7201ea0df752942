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

    bool IsOn() const { return _isOn; }
    Vec2 Offset() const { return _offset; }
    float CurrentXOffset() const { return _offset.x; }

    void BroadcastCanvasState(bool isOn) {
        _isOn = isOn;
        CanvasStateChanged.Raise(isOn);
    }

    void BroadcastVerticalMovement(bool isComing) { VerticalMovementStarted.Raise(isComing); }

    void SetOffset(Vec2 offset) {
        _offset = offset;
        OnSetOffset.Raise(offset);
    }

private:
    Vec2 _offset{0};
    bool _isOn = false;
};

} // namespace vexa
