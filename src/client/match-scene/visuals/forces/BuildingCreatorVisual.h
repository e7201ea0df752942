/*
 * Shows a sprite with a side ring and a launch sound while the building is under way. The
 * constructor ties clean-up to BuildingCreated, so the sprite makes room as soon as the building
 * stands.
 */
#pragma once

#include "client/match-scene/visuals/SpriteVisual.h"
#include "simulation/entities/forces/BuildingCreator.h"

namespace vexa {

/// A building on its way to the wall.
class BuildingCreatorVisual final : public SpriteVisual {
public:
    BuildingCreatorVisual(const BuildingCreator& creator, VisualSeat seat) : SpriteVisual(creator, seat) {
        Listen(creator.BuildingCreated, [this] { CleanUpVisuals(); });
    }

private:
    static constexpr float SideRingRadius = 0.62f;

    void ActivateEntityVisual() override {
        ShowSprite("BuildingCreatorSprite");
        ShowSideRing(SideRingRadius);
        PlaySound(ClipType::Charge_Low);
    }
};

} // namespace vexa
