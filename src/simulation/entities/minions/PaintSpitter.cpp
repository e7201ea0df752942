/*
 * Adds a timed shot at an enemy in range to the normal minion behaviour.
 */
#include "simulation/entities/minions/PaintSpitter.h"

namespace vexa {

PaintSpitter::PaintSpitter(EntitySeat seat)
    : Minion(seat, ME::PaintSpitter,
             {.CollisionDamage = PaintSpitter_CollisionDamage,
              .CollisionDamage_Mod = PaintSpitter_CollisionDamage_Mod,
              .Speed = PaintSpitter_JumpSpeed,
              .StandingDuration = PaintSpitter_StandingDuration}) {}

void PaintSpitter::ActivateEntity() {
    Minion::ActivateEntity();
    // A new spitter waits the full 4 seconds before its first shot.
    ShootCooldown.ResetBySeconds(BaseShootCooldown);
}

void PaintSpitter::Act() {
    Minion::Act();
    // Advance comes first in the test, so the cooldown also runs while the spitter is in its hit
    // state and cannot shoot.
    if (!ShootCooldown.Advance() || HitState.InHitState()) return;

    const ContactBody* target = _shootDetectionBody.CastFirst();
    if (!target) return;
    Create(PE::PaintSpitterBall, Position(), F64Vec2::FromAngleToVector(AngleTo(target->Entity())));
    ShootCooldown.Reset();
    PaintBallShot.Raise();
}

} // namespace vexa
