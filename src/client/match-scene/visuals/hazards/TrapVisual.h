/*
 * Gives traps their shared sprite, ring, placement effects and reactions to being hit, triggered
 * and exploded. Subclasses pass a sprite name and add listeners in their constructors; activation
 * is final.
 */
#pragma once

#include "client/match-scene/visuals/SpriteVisual.h"
#include "simulation/entities/hazards/Hazard.h"

namespace vexa {

/// A trap on a side wall, which swells and whitens until it goes off.
class TrapVisual : public SpriteVisual {
protected:
    TrapVisual(const Hazard& trap, VisualSeat seat, std::string_view spriteName)
        : SpriteVisual(trap, seat), _spriteName(spriteName) {
        PlayOn(trap.CollisionManager.CollisionStarted, ClipType::Hit, 0.25f);
        AnimateOn(trap.TargetDetected, &SpriteEffect::PlayActivatedAnimation);
        Listen(trap.Exploded, [this] { ShakeSprite({1, 0}); });
    }

private:
    static constexpr float SideRingRadius = 0.62f;

    void ActivateEntityVisual() final {
        SpriteEffect& sprite = ShowSprite(_spriteName);
        sprite.SetGroundRotation(GroundRotation());
        sprite.PlayGroundPlacementAnimation();
        ShowSideRing(SideRingRadius);
        SpawnAt(VisualItemType::ItemPlaceSwirl, SimulationPosition());
    }

    // A view, not a copy: the text must outlive the visual, as the literals from BayuTrapVisual
    // and FlikkTrapVisual do.
    const std::string_view _spriteName;
};

} // namespace vexa
