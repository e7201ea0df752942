#pragma once

#include "platform/engine/scene/Component.h"

namespace vexa {

/// The base of buttons: it hears of presses on its node's rectangle and on the hit targets below it in the tree.
/// It needs no graphic, but if its node has one, it can only be touched while that is shown.
class Pressable : public Component {
protected:
    using Component::Component;

private:
    friend class CanvasInput;

    virtual void OnPress() {}

    /// Follows every press. It is a click if the pointer is still over it.
    virtual void OnRelease(bool isClick) = 0;
};

} // namespace vexa
