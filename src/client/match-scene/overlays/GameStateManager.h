#pragma once

#include "client/toolkit/layout/CanvasOrder.h"
#include "platform/engine/canvas/Canvas.h"
#include "platform/engine/scene/Node.h"

namespace vexa {

/// The canvas of what is on screen during play: the clock, the banner and the hand.
class GameStateManager final : public Component {
public:
    explicit GameStateManager(Node& node) : Component(node), _canvas(node.Add<Canvas>(CanvasOrder::MatchControls)) {
        Disable();
    }

    void Initialize() { _canvas.SetEnabled(true); }
    void Disable() { _canvas.SetEnabled(false); }

private:
    Canvas& _canvas;
};

} // namespace vexa
