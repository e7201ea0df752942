/*
 * Supplies the shield buff that Crystal hands to allies in range.
 */
#pragma once

#include "simulation/entities/crystals/Crystal.h"

namespace vexa {

/// Shields its side from one hit each.
class ShieldCrystal final : public Crystal {
public:
    static constexpr F64 ShieldRadius = F64(4);
    static constexpr F64 ShieldBuffAmount = F64(1);

    explicit ShieldCrystal(EntitySeat seat) : Crystal(seat, CE::Shield, ShieldRadius, Affects::Allies) {}

private:
    InteractInfo EffectOn(const GameEntity&) override {
        // Each stack adds 1, so a boosted crystal offers two stacks, not one of 2.
        return BuffInfo(StatusId::ShieldCrystal, ModifierEffect::Add(ModifierType::Shield, ShieldBuffAmount));
    }
};

} // namespace vexa
