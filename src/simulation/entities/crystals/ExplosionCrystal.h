/*
 * Supplies the damage and outward push that Crystal hands to each enemy its effect body finds.
 */
#pragma once

#include "simulation/entities/crystals/Crystal.h"

namespace vexa {

/// Blasts every enemy far around, but no nexus.
class ExplosionCrystal final : public Crystal {
public:
    static constexpr F64 ExplosionRadius = F64(8);
    static constexpr F64 ExplosionDamage = F64(200);
    static constexpr F64 ExplosionDamage_Mod = F64(20);

    // Affects::Enemies limits the cast to units and crystals, which leaves the nexus out.
    explicit ExplosionCrystal(EntitySeat seat) : Crystal(seat, CE::Explosion, ExplosionRadius, Affects::Enemies) {}

private:
    InteractInfo EffectOn(const GameEntity& target) override {
        // Boosting doubles the level's whole damage.
        return KnockBackInfo(VectorTo(target), AtLevel(ExplosionDamage, ExplosionDamage_Mod) * BoostFactor());
    }
};

} // namespace vexa
