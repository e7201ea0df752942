#pragma once

#include "simulation/entities/forces/Force.h"

namespace vexa {

/// The cake that Fiona's victims leave. It waits for a traveler of her side, and heals that one over time.
class FionaCakeForce final : public Force {
public:
    static constexpr F64 CakeSize = F64::Ratio(1, 2);
    static constexpr F64 HealAmount = F64(10);
    static constexpr F64 HealAmount_Mod = F64(1);
    /// One a second.
    static constexpr int HealCount = 20;
    static constexpr int MaxHealStacks = 3;

    explicit FionaCakeForce(EntitySeat seat) : Force(seat, FE::FionaCake) {}

    Event<> HealedAlly;

private:
    void UpdateEntity() override {
        const ContactBody* ally = _cakeBody.CastClosest();
        if (!ally) return;

        HealedAlly.Raise();
        const UpdateEffectData everySecond{StatusUpdateType::Heal, AtLevel(HealAmount, HealAmount_Mod),
                                           EffectTicks(F64(1))};
        const ContinuousEffect heal(StatusId::FionaHeal, MaxHealStacks, F64(HealCount), everySecond);
        FacilitateInteraction(ally->Entity(), InteractInfo(*this).AddStatusEffect(heal));
        Finish();
    }

    CastHelperBody _cakeBody{*this, Shape::Circle(CakeSize), Allies(), EntityLayer::Travelers};
};

} // namespace vexa
