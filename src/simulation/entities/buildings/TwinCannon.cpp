/*
 * Waits out a cooldown, charges once an enemy is detected, then fires two balls in opposite
 * directions.
 */
#include "simulation/entities/buildings/TwinCannon.h"

namespace vexa {

void TwinCannon::ActivateEntity() {
    EnterField(AtLevel(TwinCannon_Health, TwinCannon_Health_Mod));
    ShootCooldown.ResetBySeconds(FirstCooldown);
    // Drops a charge left from an earlier life.
    _isCharging = false;
}

void TwinCannon::Act() {
    if (_isCharging) {
        if (_castTimeCountdown.Advance()) ShootCannonballs();
    } else if (ShootCooldown.Advance() && _detectionBody.CastFirst()) {
        _isCharging = true;
        _castTimeCountdown.ResetBySeconds(ShootCastTime);
        TargetDetected.Raise(ShootCastTime);
    }
}

void TwinCannon::ShootCannonballs() {
    _isCharging = false;
    // From (5, 1) the balls start at (5, 1.5) and (5, 0.5).
    Create(PE::TwinCannonBall, Position() + CannonBallOffset, F64Vec2::Up);
    Create(PE::TwinCannonBall, Position() - CannonBallOffset, F64Vec2::Down);
    BallsFired.Raise();
    ShootCooldown.ResetBySeconds(NormalCooldown);
}

} // namespace vexa
