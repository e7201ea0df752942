/*
 * Declares a spell with two circles that travel together, a small one to notice a hit and a larger
 * one to gather the victims.
 */
#pragma once

#include "simulation/entities/forces/Force.h"

namespace vexa {

/// Flies straight and explodes on the first enemy, or at the edge of the field.
class MeteorSpell final : public Force {
public:
    static constexpr F64 MeteorRadius = F64::Ratio(1, 2);
    static constexpr F64 ExplosionRadius = F64(2);
    static constexpr F64 Meteor_ExplosionDamage = F64(250);
    static constexpr F64 Meteor_ExplosionDamage_Mod = F64(25);
    // Divides the damage already adjusted for level, and applies to nexuses only.
    static constexpr int NexusDamageDivisor = 10;
    static constexpr F64 MeteorSpeed = F64(14);
    // Shared by both bodies, so whatever kind of entity sets the meteor off can also be hit by the
    // blast.
    static constexpr EntityLayer MeteorCollisionLayer = EntityLayer::Units | EntityLayer::Nexuses;

    explicit MeteorSpell(EntitySeat seat);

    Event<> Exploded;

private:
    void OnActivated() override { SetTrajectory(InitialDirectionSigned(), MeteorSpeed); }
    void UpdateEntity() override;
    void Explode();

    CastHelperBody _meteorBody{*this, Shape::Circle(MeteorRadius), Enemies(), MeteorCollisionLayer};
    CastHelperBody _explosionBody{*this, Shape::Circle(ExplosionRadius), Enemies(), MeteorCollisionLayer};
};

} // namespace vexa
