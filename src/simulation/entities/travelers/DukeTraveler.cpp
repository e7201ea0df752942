/*
 * Collisions only count damaging hits; the blast itself waits for the next Act, which finds the
 * countdown completed, strikes and starts counting again.
 */
#include "simulation/entities/travelers/DukeTraveler.h"

namespace vexa {

DukeTraveler::DukeTraveler(EntitySeat seat)
    : Traveler(seat, TE::Duke,
               {Duke_Health, Duke_Health_Mod, Duke_CollisionDamage, Duke_CollisionDamage_Mod, Duke_Speed,
                Duke_StandingDuration}) {}

void DukeTraveler::ActivateEntity() {
    Traveler::ActivateEntity();
    // Hits left over from an earlier life must not count towards the first blast of this one.
    HitCountdown.Reset(HitCount);
}

void DukeTraveler::Act() {
    Traveler::Act();
    if (!HitCountdown.IsCompleted()) return;

    Blast(_explosionBody, AtLevel(Duke_ExplosionDamage, Duke_ExplosionDamage_Mod));
    Exploded.Raise();
    HitCountdown.Reset();
}

void DukeTraveler::OnCollisionStarted(const CollisionStartedArgs& args) {
    Traveler::OnCollisionStarted(args);
    if (args.ThisInfo.Impression.TookDamage) HitCountdown.Advance();
}

} // namespace vexa
