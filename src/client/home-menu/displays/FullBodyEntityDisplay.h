#pragma once

#include "client/home-menu/displays/EntityItemDisplayHelper.h"
#include "platform/engine/tween/Tween.h"

#include <optional>

namespace vexa {

class CanvasParticles;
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
    /// Behind the figure, at its chin.
    CanvasParticles& Sparkles() const { return _sparkles; }

    /// Shrinks the figure, if it must, so that in the calm start of its idle it reaches no further than this to either
    /// side of the middle, and in the rest of it stays on the screen; none lets it grow back to the size that the
    /// screen's height gives.
    void KeepWithin(std::optional<float> halfWidth);
    /// From its calm start, which lasts at least two and a half seconds.
    void RestartIdle() const;

    /// `Null` shows nobody.
    void SetEntityDisplay(EIT eit, uint8_t skinId);
    void SetSkin(uint8_t skinId) { SetEntityDisplay(_currentEntityType, skinId); }

    /// Without a canvas to follow it stays where and as it is.
    void SetTargetCanvasStateBroadcaster(const CanvasStateBroadcaster* broadcaster);

private:
    /// How far the figure reaches to either side of the middle, at the size that the screen's height gives.
    struct Reach {
        /// In the calm start of its idle.
        float Calm = 0;
        /// In the whole of it.
        float Whole = 0;
    };

    float FittingScale() const;
    Reach FigureHalfWidth() const;

    Toolkit& _kit;
    Node& _baseRect;
    /// Off while the canvas that it follows is.
    Node& _stage;
    const float _heightScale;
    Node& _body;
    CanvasParticles& _sparkles;
    MainEntityView _main;
    InGamePreviewView _inGame;

    EIT _currentEntityType = EIT::Null;
    uint8_t _currentSkinId = 0;
    Tween _entrance;
    std::optional<float> _halfWidth;
    Tween _fitting;
    Subscriptions _following;
};

} // namespace vexa
