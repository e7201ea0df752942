/*
 * Declares a traveler that ties its power boost and its standing time to four overridden hooks of
 * the base class. It adds no fields of its own, as the boost lives in the inherited `Status`.
 */
#pragma once

#include "simulation/entities/travelers/Traveler.h"

namespace vexa {

/// A hunter that grows stronger with every landing until its next collision, and sends shots back.
class YurraTraveler final : public Traveler {
public:
    static constexpr int Yurra_Health = 500;
    static constexpr int Yurra_Health_Mod = 50;
    static constexpr F64 Yurra_CollisionDamage = F64(100);
    static constexpr F64 Yurra_CollisionDamage_Mod = F64(10);
    static constexpr F64 Yurra_Speed = F64(8);
    static constexpr F64 Yurra_StandingDuration = F64(2);

    // Takes the place of the plain 2 seconds while the aggro manager is targeting.
    static constexpr F64 Yurra_TargetDetectedStandingDuration = F64(1);
    // `Ratio` truncates, so the factor is a hair under 1.1.
    static constexpr F64 Yurra_Power_Boost = F64::Ratio(11, 10);
    static constexpr ContinuousEffect YurraBoost{StatusId::YurraBoost, 3, Permanent,
                                                 ModifierEffect::Multiply(ModifierType::Power, Yurra_Power_Boost)};

    explicit YurraTraveler(EntitySeat seat);

private:
    void ActivateEntity() override;
    F64 StandingDuration() const override;
    void OnLanded() override;
    void OnCollisionFinished(const CollisionFinishedArgs& args) override;
};

} // namespace vexa
