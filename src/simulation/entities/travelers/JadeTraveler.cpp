/*
 * Kicks a ball when the cooldown is over, it is not in a hit state, an enemy is in range and a
 * charge is left, in that order.
 */
#include "simulation/entities/travelers/JadeTraveler.h"

namespace vexa {

JadeTraveler::JadeTraveler(EntitySeat seat)
    : Traveler(seat, TE::Jade,
               {Jade_Health, Jade_Health_Mod, Jade_CollisionDamage, Jade_CollisionDamage_Mod, Jade_Speed,
                Jade_StandingDuration}) {}

void JadeTraveler::ActivateEntity() {
    Traveler::ActivateEntity();
    BallChargeCounter.ForceRestartWithChargeCount(1);
    _ballKickCooldownCounter.ResetBySeconds(BallKickCooldown);
}

void JadeTraveler::Act() {
    Traveler::Act();
    BallChargeCounter.Update();
    // Advance comes first, so the cooldown runs on during a hit state.
    if (!_ballKickCooldownCounter.Advance() || HitState.InHitState()) return;

    const ContactBody* target = _ballKickDetectionBody.CastClosest();
    // A charge is spent only once a target is found.
    if (!target || !BallChargeCounter.TryUseCharge()) return;
    Create(PE::JadeBall, Position(), F64Vec2::FromAngleToVector(AngleTo(target->Entity())));
    JadeBallKicked.Raise();
    _ballKickCooldownCounter.Reset();
}

} // namespace vexa
