/*
 * Supplies the lasting power buff that Crystal hands to allies in range.
 */
#pragma once

#include "simulation/entities/crystals/Crystal.h"

namespace vexa {

/// Makes its side hit harder, for good.
class PowerCrystal final : public Crystal {
public:
    static constexpr F64 BuffRadius = F64(4);
    static constexpr F64 PowerBuffAmount = F64::Ratio(5, 4);

    explicit PowerCrystal(EntitySeat seat) : Crystal(seat, CE::Power, BuffRadius, Affects::Allies) {}

private:
    InteractInfo EffectOn(const GameEntity&) override {
        // Boosted, the info carries two separate effects of 5/4, which fills both slots of
        // InteractInfo.
        return BuffInfo(StatusId::PowerCrystal, ModifierEffect::Multiply(ModifierType::Power, PowerBuffAmount));
    }
};

} // namespace vexa
