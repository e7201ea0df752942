#pragma once

#include "simulation/entities/travelers/Traveler.h"

namespace vexa {

/// Marks whatever it strikes, so that it leaves a healing cake if it dies soon.
class FionaTraveler final : public Traveler {
public:
    static constexpr int Fiona_Health = 500;
    static constexpr int Fiona_Health_Mod = 50;
    static constexpr F64 Fiona_CollisionDamage = F64(60);
    static constexpr F64 Fiona_CollisionDamage_Mod = F64(6);
    static constexpr F64 Fiona_Speed = F64(5);
    static constexpr F64 Fiona_StandingDuration = F64(2);

    static constexpr F64 CakeMarkDuration = F64(10);

    explicit FionaTraveler(EntitySeat seat);

private:
    InteractInfo CollisionInteractInfo(const GameEntity& target) override;
};

} // namespace vexa
