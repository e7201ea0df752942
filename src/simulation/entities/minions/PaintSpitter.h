/*
 * Declares a minion with two independent attacks, the ram of its base class and a ranged shot
 * paced by its own counter.
 */
#pragma once

#include "simulation/entities/minions/Minion.h"

namespace vexa {

/// Spits slowing paint at an enemy in range, standing or flying.
class PaintSpitter final : public Minion {
public:
    static constexpr int MinionCount = 3;
    static constexpr F64 PaintSpitter_CollisionDamage = F64(10);
    static constexpr F64 PaintSpitter_CollisionDamage_Mod = F64(1);
    static constexpr F64 PaintSpitter_JumpSpeed = F64(4);
    static constexpr F64 PaintSpitter_StandingDuration = F64(3);
    static constexpr F64 ShootDetectionRange = F64(6);
    static constexpr F64 BaseShootCooldown = F64(4);

    explicit PaintSpitter(EntitySeat seat);

    // Starts again only after a shot, not when the search finds no target.
    Counter ShootCooldown;
    Event<> PaintBallShot;

private:
    void ActivateEntity() override;
    void Act() override;

    // Centred on the spitter, so an enemy behind it can be shot as well.
    CastHelperBody _shootDetectionBody{*this, Shape::Circle(ShootDetectionRange), Enemies(), EntityLayer::Solids};
};

} // namespace vexa
