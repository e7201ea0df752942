/*
 * Supplies the lasting speed buff that Crystal hands to allies in range.
 */
#pragma once

#include "simulation/entities/crystals/Crystal.h"

namespace vexa {

/// Makes its side faster, for good.
class SpeedCrystal final : public Crystal {
public:
    static constexpr F64 BuffRadius = F64(4);
    static constexpr F64 SpeedBuffAmount = F64::Ratio(5, 4);

    explicit SpeedCrystal(EntitySeat seat) : Crystal(seat, CE::Speed, BuffRadius, Affects::Allies) {}

private:
    InteractInfo EffectOn(const GameEntity&) override {
        // A Jumper in flight listens for added speed modifiers and adjusts at once, without
        // waiting for its next jump.
        return BuffInfo(StatusId::SpeedCrystal, ModifierEffect::Multiply(ModifierType::Speed, SpeedBuffAmount));
    }
};

} // namespace vexa
