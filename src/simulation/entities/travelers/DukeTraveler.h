/*
 * Declares a traveler that turns damage taken into area damage, with the hit counter and the blast
 * event open to outside readers.
 */
#pragma once

#include "simulation/entities/travelers/Traveler.h"

namespace vexa {

/// Counts the hits it takes, and answers every fifth with a wide blast.
class DukeTraveler final : public Traveler {
public:
    static constexpr int Duke_Health = 600;
    static constexpr int Duke_Health_Mod = 60;
    static constexpr F64 Duke_CollisionDamage = F64(60);
    static constexpr F64 Duke_CollisionDamage_Mod = F64(6);
    static constexpr F64 Duke_Speed = F64(6);
    static constexpr F64 Duke_StandingDuration = F64(2);

    // Combined with its Mod by AtLevel when the blast goes off, so it follows the current level.
    static constexpr F64 Duke_ExplosionDamage = F64(100);
    static constexpr F64 Duke_ExplosionDamage_Mod = F64(10);
    static constexpr F64 ExplosionRadius = F64(8);
    static constexpr int HitCount = 5;

    explicit DukeTraveler(EntitySeat seat);

    // Advanced only by collisions that did damage, and restarted by the blast.
    Counter HitCountdown;
    Event<> Exploded;

private:
    void ActivateEntity() override;
    void Act() override;
    void OnCollisionStarted(const CollisionStartedArgs& args) override;

    CastHelperBody _explosionBody{*this, Shape::Circle(ExplosionRadius), Enemies(),
                                  EntityLayer::Units | EntityLayer::Crystals};
};

} // namespace vexa
