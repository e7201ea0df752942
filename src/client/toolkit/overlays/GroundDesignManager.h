#pragma once

#include "client/toolkit/overlays/GroundDesignRenderer.h"
#include "platform/engine/tween/Animation.h"
#include "platform/engine/tween/Tween.h"

namespace vexa {

/// The two bands of ground that the menu stands on, which rise as a curtain before a match. It brings its own
/// canvas and starts at rest.
class GroundDesignManager final : public Component {
public:
    static constexpr float FrontBaseHeight = 115;
    static constexpr float BackBaseHeight = 275;

    explicit GroundDesignManager(Node& node);

    float FrontHeight() const { return _frontGround.GetHeight(); }
    float BackHeight() const { return _backGround.GetHeight(); }

    // Each can be awaited, or given a callback. A new move does not stop one that is under way.
    Tween MoveUpwardOffScreen(Animation onComplete = {});
    Tween MoveToIdlePosition(Animation onComplete = {});
    Tween MoveDownwardOffScreen(Animation onComplete = {});

    void SetIdlePosition() { SetPosition(FrontBaseHeight, BackBaseHeight); }
    void SetTopPosition();
    void SetPosition(float frontHeight, float backHeight);
    void TurnOff();

private:
    /// To `lift` above the heights of rest.
    Tween Move(float lift, Ease ease, float frontDelay, float backDelay, Animation onComplete);

    GroundDesignRenderer& _backGround;
    GroundDesignRenderer& _frontGround;
};

} // namespace vexa
