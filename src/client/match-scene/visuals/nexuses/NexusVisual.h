#pragma once

#include "client/match-scene/visuals/SpriteVisual.h"
#include "simulation/entities/nexuses/Nexus.h"

namespace vexa {

/// What tells a main nexus from its guards.
struct NexusLook {
    std::string_view OwnSprite;
    std::string_view OpposingSprite;

    /// Degrees per second.
    float RotationSpeed;
};

/// A stronghold: it turns slowly, shakes the screen when it is hurt, and swells before it hits back.
class NexusVisual : public SpriteVisual {
protected:
    NexusVisual(const Nexus& nexus, VisualSeat seat, const NexusLook& look);

private:
    void ActivateEntityVisual() final;
    void VisualUpdate(float seconds) final;
    void OnCollisionStarted(const CollisionStartedArgs& args) const;

    const NexusLook _look;
};

} // namespace vexa
