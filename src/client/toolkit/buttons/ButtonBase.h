#pragma once

#include "platform/engine/canvas/Pressable.h"

namespace vexa {

class TouchInput;

/// The game's button. Every `Pressed` is followed by either `Clicked` or `PressBecameInvalid`.
/// It has no look of its own, and takes no touches while it is disabled or a `TapGate` above it is shut.
class ButtonBase final : public Pressable {
public:
    ButtonBase(Node& node, const TouchInput& touch) : Pressable(node), _touch(touch) {}

    Event<> Pressed;
    Event<> Clicked;
    /// The press became a drag, or ended somewhere else.
    Event<> PressBecameInvalid;

private:
    void OnPress() override;
    void OnRelease(bool isClick) override;
    void EndPress(Event<>& outcome);

    const TouchInput& _touch;
    /// Lasts as long as the press.
    Subscription _dragWatch;
};

} // namespace vexa
