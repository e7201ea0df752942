/*
 * Declares a hunter with two additions to Traveler: a one-time cast at activation and a standing
 * time that depends on the aggro target.
 */
#pragma once

#include "simulation/entities/travelers/Traveler.h"

namespace vexa {

/// A hunter whose arrival strips the buffs of friend and foe around it, and slows them for good.
class ArkTraveler final : public Traveler {
public:
    static constexpr int Ark_Health = 700;
    static constexpr int Ark_Health_Mod = 70;
    static constexpr F64 Ark_CollisionDamage = F64(110);
    static constexpr F64 Ark_CollisionDamage_Mod = F64(11);
    static constexpr F64 Ark_Speed = F64(7);
    static constexpr F64 Ark_StandingDuration = F64(2);

    // Replaces the 2 of Ark_StandingDuration while a target is held, so jumps at a target follow a
    // quarter as long a wait.
    static constexpr F64 Ark_TargetDetectedStandingDuration = F64::Ratio(1, 2);
    // Permanent, so no duration ends it; a speed of 8 becomes 7.
    static constexpr ContinuousEffect ArkFear{StatusId::ArkFear, 1, Permanent,
                                              ModifierEffect::Multiply(ModifierType::Speed, F64::Ratio(7, 8))};

    explicit ArkTraveler(EntitySeat seat);

private:
    void ActivateEntity() override;
    F64 StandingDuration() const override;

    CastHelperBody _globalFearBody{*this,
                                   Shape::Rect(PhysicsCalculations::FieldWidth, PhysicsCalculations::FieldHeight),
                                   Others(), EntityLayer::Units | EntityLayer::Nexuses};
};

} // namespace vexa
