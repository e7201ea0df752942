/*
 * Adds a timed mark to the interaction info that Traveler builds for a collision.
 */
#include "simulation/entities/travelers/FionaTraveler.h"

namespace vexa {

FionaTraveler::FionaTraveler(EntitySeat seat)
    : Traveler(seat, TE::Fiona,
               {Fiona_Health, Fiona_Health_Mod, Fiona_CollisionDamage, Fiona_CollisionDamage_Mod, Fiona_Speed,
                Fiona_StandingDuration, EntityLayer::Solids | EntityLayer::Projectiles}) {}

InteractInfo FionaTraveler::CollisionInteractInfo(const GameEntity& target) {
    // Built anew per collision rather than as a constant, because the cake effect carries the
    // level of the moment.
    const ContinuousEffect mark(StatusId::FionaCake, Renewing, CakeMarkDuration, FionaCakeEffect{Level()});
    return Traveler::CollisionInteractInfo(target).AddStatusEffect(mark);
}

} // namespace vexa
