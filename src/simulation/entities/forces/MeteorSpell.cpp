/*
 * Explodes on an enemy contact or at the ground or top, then hits what the larger body finds.
 */
#include "simulation/entities/forces/MeteorSpell.h"

namespace vexa {

MeteorSpell::MeteorSpell(EntitySeat seat) : Force(seat, FE::Meteor) {
    const auto explode = [this] { Explode(); };
    Transform.TouchedGround.Subscribe(explode).Detach();
    Transform.TouchedTop.Subscribe(explode).Detach();
}

void MeteorSpell::UpdateEntity() {
    // An edge contact may already have exploded it, and the finished flag prevents a second blast
    // here.
    if (!IsFinished() && _meteorBody.CastFirst()) Explode();
}

void MeteorSpell::Explode() {
    const F64 fullDamage = AtLevel(Meteor_ExplosionDamage, Meteor_ExplosionDamage_Mod);
    for (GameEntity& target : _explosionBody.CastAll()) {
        // A base damage of 250 becomes 25 for a nexus, before CalculatePower.
        const F64 damage =
            target.EntityTypeUnion.IsNexus() ? CalculatePower(fullDamage / NexusDamageDivisor) : fullDamage;
        FacilitateInteraction(target, KnockBackInfo(VectorTo(target), damage));
    }
    Exploded.Raise();
    Finish();
}

} // namespace vexa
