#pragma once

#include "client/toolkit/buttons/CanvasStateBroadcaster.h"
#include "platform/engine/scene/Node.h"

namespace vexa {

/// Keeps its node where it was laid out, plus the offset of a menu canvas.
class AnchoredPositionManager final : public Component {
public:
    AnchoredPositionManager(Node& node, const CanvasStateBroadcaster& canvas) : Component(node) {
        Listen(canvas.OnSetOffset, [&node, base = node.Position()](Vec2 offset) { node.SetPosition(base + offset); });
    }
};

} // namespace vexa
