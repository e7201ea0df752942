/*
 * Applies the power boost on each landing and clears it when a collision finishes or a new
 * activation begins. A projectile whose impression reports damage is answered with a new one of
 * the same type.
 */
#include "simulation/entities/travelers/YurraTraveler.h"

namespace vexa {

YurraTraveler::YurraTraveler(EntitySeat seat)
    : Traveler(seat, TE::Yurra,
               {Yurra_Health, Yurra_Health_Mod, Yurra_CollisionDamage, Yurra_CollisionDamage_Mod, Yurra_Speed,
                Yurra_StandingDuration, EntityLayer::Solids | EntityLayer::Projectiles},
               Detection::Hunter) {}

void YurraTraveler::ActivateEntity() {
    Traveler::ActivateEntity();
    // Every life starts at its plain strength, whatever it was handed.
    Status.RemoveAllEffectsWithId(StatusId::YurraBoost);
}

F64 YurraTraveler::StandingDuration() const {
    return AggroManager.IsTargeting() ? Yurra_TargetDetectedStandingDuration : Yurra_StandingDuration;
}

void YurraTraveler::OnLanded() {
    Status.ApplyEffect(YurraBoost);
}

void YurraTraveler::OnCollisionFinished(const CollisionFinishedArgs& args) {
    Traveler::OnCollisionFinished(args);
    Status.RemoveAllEffectsWithId(StatusId::YurraBoost);

    const GameEntitySnapshot& other = args.OtherInfo.Snapshot;
    if (other.EntityTypeUnion.IsProjectile() && args.OtherInfo.Impression.TookDamage) {
        // The last argument points from this entity to the projectile, so it follows from where
        // the shot struck, not from how it was flying.
        Create(other.EntityTypeUnion, other.Position, other.Position - Position());
    }
}

} // namespace vexa
