/*
 * Supplies the healing that Crystal hands to each ally its effect body finds when its own side
 * crushes it.
 */
#pragma once

#include "simulation/entities/crystals/Crystal.h"

namespace vexa {

/// Heals its side, a nexus only a little.
class HealCrystal final : public Crystal {
public:
    static constexpr F64 HealRadius = F64(4);
    static constexpr F64 HealAmount = F64(150);
    static constexpr F64 HealAmount_Mod = F64(150);
    static constexpr F64 NexusHealAmount = F64(30);
    static constexpr F64 NexusHealAmount_Mod = F64(3);

    explicit HealCrystal(EntitySeat seat) : Crystal(seat, CE::Heal, HealRadius, Affects::Allies) {}

private:
    InteractInfo EffectOn(const GameEntity& target) override {
        // The nexus has its own base and growth, so the general amounts can change without
        // affecting it.
        const F64 amount = target.EntityTypeUnion.IsNexus() ? AtLevel(NexusHealAmount, NexusHealAmount_Mod)
                                                            : AtLevel(HealAmount, HealAmount_Mod);
        // One effect carries the doubled amount, so a nexus base of 30 becomes 60.
        return InteractInfo(*this).AddStatusEffect(ImmediateEffect::Heal(amount * BoostFactor()));
    }
};

} // namespace vexa
