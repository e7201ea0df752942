/*
 * Declares a traveler whose kicks are held back by two timers, a short gap between kicks and a
 * slow refill of charges.
 */
#pragma once

#include "simulation/components/ChargeCounter.h"
#include "simulation/entities/travelers/Traveler.h"

namespace vexa {

/// Kicks balls at the closest enemy, from a stock that slowly refills.
class JadeTraveler final : public Traveler {
public:
    static constexpr int Jade_Health = 550;
    static constexpr int Jade_Health_Mod = 55;
    static constexpr F64 Jade_CollisionDamage = F64(80);
    static constexpr F64 Jade_CollisionDamage_Mod = F64(8);
    static constexpr F64 Jade_Speed = F64(7);
    static constexpr F64 Jade_StandingDuration = F64(2);

    static constexpr int MaxBallChargeCount = 3;
    static constexpr F64 BallKickDetectionRange = F64(8);
    static constexpr F64 BallChargeCooldown = F64(4);
    // With all 3 charges in stock it can kick three balls half a second apart; after that the
    // refill sets the pace.
    static constexpr F64 BallKickCooldown = F64::Ratio(1, 2);

    explicit JadeTraveler(EntitySeat seat);

    // Activation starts it at one charge, not at the full 3.
    ChargeCounter BallChargeCounter{BallChargeCooldown, MaxBallChargeCount};
    Event<> JadeBallKicked;

private:
    void ActivateEntity() override;
    void Act() override;

    CastHelperBody _ballKickDetectionBody{*this, Shape::Circle(BallKickDetectionRange), Enemies(), EntityLayer::Solids};
    Counter _ballKickCooldownCounter;
};

} // namespace vexa
