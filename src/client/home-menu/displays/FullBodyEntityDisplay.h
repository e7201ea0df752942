#pragma once

#include "client/home-menu/displays/EntityItemDisplayHelper.h"
#include "platform/engine/tween/Tween.h"

namespace vexa {

class CanvasStateBroadcaster;

/// The large figure that the play screen and the stats screen share. It brings its own canvas, between the ground and
/// the screens, and travels with whichever of them it is told to follow.
class FullBodyEntityDisplay final : public Component {
public:
    /// The figure's feet stand this far above the bottom of the screen.
    static constexpr float FeetHeight = 340;

    FullBodyEntityDisplay(Node& node, Toolkit& kit);

    EIT EntityType() const { return _currentEntityType; }
    uint8_t SkinId() const { return _currentSkinId; }

    /// Scales about the figure's chin, so that its face stays in sight.
    Node& Body() const { return _body; }

    /// `Null` shows nobody.
    void SetEntityDisplay(EIT eit, uint8_t skinId);
    void SetSkin(uint8_t skinId) { SetEntityDisplay(_currentEntityType, skinId); }

    /// Without a canvas to follow it stays where and as it is.
    void SetTargetCanvasStateBroadcaster(const CanvasStateBroadcaster* broadcaster);

private:
    Toolkit& _kit;
    Node& _baseRect;
    /// Off while the canvas that it follows is.
    Node& _stage;
    Node& _body;
    MainEntityView _main;
    InGamePreviewView _inGame;

    EIT _currentEntityType = EIT::Null;
    uint8_t _currentSkinId = 0;
    Tween _entrance;
    Subscriptions _following;
};

} // namespace vexa
