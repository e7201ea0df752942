/*
 * Declares a traveler whose stock of traps decides both how long it stands and whether it places
 * one before it jumps on.
 */
#pragma once

#include "simulation/entities/travelers/Traveler.h"

namespace vexa {

/// Leaves a bomb at each of the first three places where it stands.
class BayuTraveler final : public Traveler {
public:
    static constexpr int Bayu_Health = 750;
    static constexpr int Bayu_Health_Mod = 75;
    static constexpr F64 Bayu_CollisionDamage = F64(50);
    static constexpr F64 Bayu_CollisionDamage_Mod = F64(5);
    static constexpr F64 Bayu_Speed = F64(5);
    static constexpr F64 Bayu_StandingDuration = F64(2);

    // Holds in place of Bayu_StandingDuration, 3 rather than 2, while traps remain.
    static constexpr F64 Bayu_TrapPlacementDuration = F64(3);
    static constexpr int MaxTrapCount = 3;

    explicit BayuTraveler(EntitySeat seat);

    Event<> PlacedTrap;

private:
    void ActivateEntity() override;
    F64 StandingDuration() const override;
    void PostStandingAction() override;

    // Zero until the first activation; counted down by one per trap and refilled only on
    // activation.
    int _remainingTraps = 0;
};

} // namespace vexa
