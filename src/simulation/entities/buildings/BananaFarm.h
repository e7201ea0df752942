#pragma once

#include "simulation/components/Counter.h"
#include "simulation/entities/CollidableEntity.h"

#include <array>

namespace vexa {

/// A building that sends out a pair of banana troopers again and again.
class BananaFarm final : public CollidableEntity {
public:
    static constexpr int BananaFarm_Health = 350;
    static constexpr int BananaFarm_Health_Mod = 35;
    static constexpr F64 Size = F64(1);
    static constexpr F64 FirstCooldown = F64(1);
    static constexpr F64 NormalCooldown = F64(9);
    static constexpr int MinionCount = 2;
    static constexpr F64 SpawnOffset = F64::Ratio(3, 4);
    /// On either side of the way that the farm faces, before they are turned to it.
    static constexpr std::array<F64Vec2, MinionCount> SpawnPositions{F64Vec2::FromAngleToVector(F64::PiHalf),
                                                                     F64Vec2::FromAngleToVector(3 * F64::PiHalf)};

    explicit BananaFarm(EntitySeat seat) : CollidableEntity(seat, BE::BananaFarm, Size) {}

    Counter SpawnCooldown;
    Event<> MinionsSpawned;

private:
    void ActivateEntity() override;
    void Act() override;
};

} // namespace vexa
