/*
 * Adds a spawn sound and a field to what the shared traveler visual does on activation.
 */
#pragma once

#include "client/match-scene/visuals/jumpers/TravelerVisual.h"
#include "simulation/entities/travelers/ArkTraveler.h"

namespace vexa {

/// Ark, who arrives in a field of dread.
class ArkVisual final : public TravelerVisual {
public:
    static constexpr JumperLook Look = JumperLook::Traveler("ark", WithWeapon);

    ArkVisual(const ArkTraveler& ark, VisualSeat seat) : TravelerVisual(ark, seat, Look) {}

private:
    void ActivateEntityVisual() override {
        TravelerVisual::ActivateEntityVisual();
        PlaySound(ClipType::Ark_Spawn);

        // The field is turned opposite ways on the two halves, by -90 where y is above 0 and by 90
        // elsewhere.
        const float towardCentreLine = SimulationPosition().y > 0 ? -90 : 90;
        SpawnAt(VisualItemType::ArkField, SimulationPosition(), towardCentreLine);
    }
};

} // namespace vexa
