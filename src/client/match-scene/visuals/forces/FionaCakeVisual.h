/*
 * Shows the cake with a side ring, a swirl and a spawn sound, all set up on activation. The eating
 * sound hangs on the HealedAlly event from the constructor on, so it depends on a heal and not on
 * the cake's removal.
 */
#pragma once

#include "client/match-scene/visuals/SpriteVisual.h"
#include "simulation/entities/forces/FionaCakeForce.h"

namespace vexa {

/// A cake that wobbles in the air until it is eaten.
class FionaCakeVisual final : public SpriteVisual {
public:
    FionaCakeVisual(const FionaCakeForce& cake, VisualSeat seat) : SpriteVisual(cake, seat) {
        PlayOn(cake.HealedAlly, ClipType::Fiona_Eat_Cake, 0.2f);
    }

private:
    static constexpr float SideRingRadius = 0.7f;

    void ActivateEntityVisual() override {
        SpriteEffect& cake = ShowSprite("Fiona_Cake");
        cake.SetRotation(SideRotation());
        cake.PlayAirPlacementAnimation(true);
        ShowSideRing(SideRingRadius);
        SpawnAt(VisualItemType::ItemPlaceSwirl, SimulationPosition());
        PlaySound(ClipType::Fiona_Cake_Spawn, 0.8f);
    }
};

} // namespace vexa
