/*
 * Binds the cannon's two events to sounds and sprite animations: a detected target starts the
 * charge, and the fired balls release it. The sprite, the ring and the cooldown bar come from
 * BuildingVisual, so the constructor is all it needs.
 */
#pragma once

#include "client/match-scene/visuals/buildings/BuildingVisual.h"
#include "simulation/entities/buildings/TwinCannon.h"

namespace vexa {

/// The cannon, which draws its barrels in before it fires.
class TwinCannonVisual final : public BuildingVisual {
public:
    TwinCannonVisual(const TwinCannon& cannon, VisualSeat seat)
        : BuildingVisual(cannon, seat, "TwinCannon", TwinCannon::Size, cannon.ShootCooldown) {
        PlayOn(cannon.TargetDetected, ClipType::Charge_Low, 0.25f);
        PlayOn(cannon.TargetDetected, ClipType::TargetFound, 0.25f);
        AnimateOn(cannon.TargetDetected, &SpriteEffect::PlayTwinCannonChargeAnimation);

        PlayOn(cannon.BallsFired, ClipType::TwinCannon_Shoot);
        AnimateOn(cannon.BallsFired, &SpriteEffect::PlayTwinCannonReleaseAnimation);
    }
};

} // namespace vexa
