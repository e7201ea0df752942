/*
 * Gives the buildings their common parts: the constructor adds the cooldown bar and the sounds,
 * and each activation shows the sprite and the side ring anew. A subclass that overrides the
 * activation must call this one before it uses the sprite.
 */
#pragma once

#include "client/match-scene/visuals/SpriteVisual.h"
#include "simulation/entities/CollidableEntity.h"

namespace vexa {

/// A building on a side wall, whose status bar counts down to its next action.
class BuildingVisual : public SpriteVisual {
protected:
    BuildingVisual(const CollidableEntity& building, VisualSeat seat, std::string_view spriteName, F64 size,
                   const Counter& cooldown)
        : SpriteVisual(building, seat), _spriteName(spriteName), _sideRingRadius(ToFloat(size) + SideRingMargin) {
        AddStatusBar(true).AddCounterListener(cooldown);
        PlayOn(building.CollisionManager.CollisionStarted, ClipType::Hit, 0.5f);
        PlayOn(building.Deactivated, ClipType::EntityDeath);
    }

    void ActivateEntityVisual() override {
        ShowSprite(_spriteName).SetGroundRotation(GroundRotation());
        ShowSideRing(_sideRingRadius);
    }

private:
    static constexpr float SideRingMargin = 0.15f;

    // Only a view, so the text must outlive the visual; the subclasses pass string literals.
    const std::string_view _spriteName;
    const float _sideRingRadius;
};

} // namespace vexa
