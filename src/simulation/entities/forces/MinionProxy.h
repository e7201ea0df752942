#pragma once

#include "simulation/SimulationPanels.h"
#include "simulation/components/GameEntityTrackerCollection.h"
#include "simulation/entities/forces/Force.h"

#include <array>

namespace vexa {

/// Sets a group of minions down around the nexus, and keeps its card in play until the last of them is gone.
class MinionProxy final : public Force {
public:
    static constexpr int MaxMinionCount = 6;
    static constexpr F64 Offset = F64(1);

    /// Where the members of a group of each size stand when it faces +x: a pair side by side, more on the unit
    /// circle. A group of n uses the first n places of its row.
    static constexpr std::array<std::array<F64Vec2, MaxMinionCount>, MaxMinionCount + 1> MinionPositions = [] {
        std::array<std::array<F64Vec2, MaxMinionCount>, MaxMinionCount + 1> positions{};
        positions[2] = {F64Vec2::FromAngleToVector(F64::PiHalf), F64Vec2::FromAngleToVector(3 * F64::PiHalf)};
        for (int count = 3; count <= MaxMinionCount; ++count) {
            for (int index = 0; index < count; ++index) {
                positions[count][index] = F64Vec2::FromAngleToVector(F64::Pi2 / count * index);
            }
        }
        return positions;
    }();

    static constexpr F64Vec2 MinionPosition(int minionCount, int index) { return MinionPositions[minionCount][index]; }

    MinionProxy(EntitySeat seat, FE kind, ME minionType, int minionCount);

    const ME MinionType;
    const int MinionCount;

private:
    void OnActivated() override;
    bool CanBeDeactivated() const override { return _minions.TrackedEntitiesCount() == 0; }

    GameEntityTrackerCollection<GameEntity> _minions{Panel().EntityManager()};
};

} // namespace vexa
