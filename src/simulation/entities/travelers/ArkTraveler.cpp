/*
 * On activation it casts once over a field-sized rectangle, strips buffs and applies a slow, and
 * from then on only shortens its standing while it has a target.
 */
#include "simulation/entities/travelers/ArkTraveler.h"

namespace vexa {

ArkTraveler::ArkTraveler(EntitySeat seat)
    : Traveler(seat, TE::Ark,
               {Ark_Health, Ark_Health_Mod, Ark_CollisionDamage, Ark_CollisionDamage_Mod, Ark_Speed,
                Ark_StandingDuration, EntityLayer::Solids | EntityLayer::Projectiles},
               Detection::Hunter) {}

void ArkTraveler::ActivateEntity() {
    Traveler::ActivateEntity();
    for (GameEntity& frightened : _globalFearBody.CastAll()) {
        // Stripping comes first, so it cannot touch the effect applied next.
        frightened.Status.RemoveAllBuffs();
        frightened.Status.ApplyEffect(ArkFear);
    }
}

F64 ArkTraveler::StandingDuration() const {
    return AggroManager.IsTargeting() ? Ark_TargetDetectedStandingDuration : Ark_StandingDuration;
}

} // namespace vexa
