/*
 * Drives the wave from damage to blast. A finished collision that did damage, or an outside
 * trigger, starts the charge. Act counts it down and fires the wave.
 */
#include "simulation/entities/nexuses/Nexus.h"

namespace vexa {

Nexus::Nexus(EntitySeat seat, NE kind, F64 bodySize)
    : CollidableEntity(seat, kind, bodySize),
      _explosionBody(*this, Shape::Circle(ExplosionRange), Enemies(),
                     EntityLayer::Units | EntityLayer::Crystals | EntityLayer::Projectiles) {}

void Nexus::ActivateEntity() {
    _charging = false;
    _explosionCastTime.ResetBySeconds(ChargingDuration);
}

void Nexus::Act() {
    // The timer advances only while charging.
    if (!_charging || !_explosionCastTime.Advance()) return;
    Explosion();
    _charging = false;
}

void Nexus::OnCollisionFinished(const CollisionFinishedArgs& args) {
    // Unlike TriggerChargeWave, this restarts a charge already running, so a new hit begins the
    // half second again.
    if (args.ThisInfo.Impression.TookDamage) StartCharging();
}

void Nexus::TriggerChargeWave() {
    if (!_charging) StartCharging();
}

void Nexus::StartCharging() {
    ExplosionCharging.Raise(ChargingDuration);
    _explosionCastTime.Reset();
    _charging = true;
}

void Nexus::Explosion() {
    ExplosionActivated.Raise();
    for (GameEntity& target : _explosionBody.CastAll()) {
        InteractInfo hit = KnockBackInfo(VectorTo(target), CalculatePower(ExplosionDamage()));
        // Relies on the collision effect that KnockBackInfo has put into the hit.
        hit.CollisionEffect->StunDuration = ExplosionStunDuration;
        FacilitateInteraction(target, hit);
    }
}

} // namespace vexa
