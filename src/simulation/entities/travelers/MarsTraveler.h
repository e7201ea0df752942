/*
 * Declares a traveler that grows stronger by landing, with two permanent effects that share one
 * count of draws.
 */
#pragma once

#include "simulation/entities/travelers/Traveler.h"

namespace vexa {

/// Draws a lasting boost of power or of speed at each of its first five landings.
class MarsTraveler final : public Traveler {
public:
    static constexpr int Mars_Health = 900;
    static constexpr int Mars_Health_Mod = 90;
    static constexpr F64 Mars_CollisionDamage = F64(60);
    static constexpr F64 Mars_CollisionDamage_Mod = F64(6);
    static constexpr F64 Mars_Speed = F64(6);
    static constexpr F64 Mars_StandingDuration = F64(2);

    static constexpr int MaxBoostCount = 5;
    // One speed boost takes a speed of 6 to 8.
    static constexpr F64 BoostFactor = F64::Ratio(4, 3);
    // Both effects are given the full MaxBoostCount, since all five draws may fall to the same
    // one.
    static constexpr ContinuousEffect MarsPower{StatusId::MarsDamage, MaxBoostCount, Permanent,
                                                ModifierEffect::Multiply(ModifierType::Power, BoostFactor)};
    static constexpr ContinuousEffect MarsSpeed{StatusId::MarsSpeed, MaxBoostCount, Permanent,
                                                ModifierEffect::Multiply(ModifierType::Speed, BoostFactor)};

    explicit MarsTraveler(EntitySeat seat);

private:
    void ActivateEntity() override;
    void OnLanded() override;

    // Stays between 0 and MaxBoostCount; OnLanded alone raises it.
    int _statBoostCount = 0;
};

} // namespace vexa
