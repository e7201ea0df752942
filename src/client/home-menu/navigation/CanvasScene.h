#pragma once

#include "client/toolkit/buttons/CanvasStateBroadcaster.h"
#include "platform/engine/scene/Color.h"

#include <string_view>

namespace vexa {

class Canvas;

/// The two colours of the pattern behind the menu.
struct BackdropColors {
    Color Background = Color::Hex(0x3d7fe8);
    Color Foreground = Color::Hex(0x7cc4ff);
};

/// One canvas of the menu. It starts switched off.
class CanvasScene {
public:
    struct Look {
        std::string_view Name;
        int Order = 0;
        BackdropColors Colors{};
        /// Whether the ground stays while it is shown.
        bool GroundDesignOn = true;
    };

    CanvasScene(Node& parent, const Look& look);

    const Look& GetLook() const { return _look; }
    CanvasStateBroadcaster& Broadcaster() const { return _broadcaster; }

    /// As large as the screen, and moves with the canvas. The screen is built into it.
    Node& Content() const { return _content; }

    bool IsOn() const { return _broadcaster.IsOn(); }
    void SetCanvasState(bool isOn);

    void SetOffsetX(float x) { _broadcaster.SetOffset({x, 0}); }
    void SetOffsetY(float y) { _broadcaster.SetOffset({0, y}); }

private:
    Look _look;
    Canvas& _canvas;
    CanvasStateBroadcaster& _broadcaster;
    Node& _content;
};

/// Of the menu canvas that the node is on.
CanvasStateBroadcaster& CanvasStateOf(const Node& node);

} // namespace vexa
