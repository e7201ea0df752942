#pragma once

#include "simulation/SimulationPanels.h"
#include "simulation/components/GameEntityTrackerCollection.h"
#include "simulation/entities/forces/Force.h"

namespace vexa {

/// Sets a group of minions down around the nexus, and keeps its card in play until the last of them is gone.
class MinionProxy final : public Force {
public:
    static constexpr int MaxMinionCount = 6;
    static constexpr F64 Offset = F64(1);

    /// Where a member of a group that faces +x stands: a pair side by side, more on the unit circle.
    static constexpr F64Vec2 MinionPosition(int minionCount, int index) {
        if (minionCount <= 1) return {};
        if (minionCount == 2) return F64Vec2::FromAngleToVector(F64::PiHalf * (2 * index + 1));
        return F64Vec2::FromAngleToVector(F64::Pi2 / minionCount * index);
    }

    MinionProxy(EntitySeat seat, FE kind, ME minionType, int minionCount);

    const ME MinionType;
    const int MinionCount;

private:
    void OnActivated() override;
    bool CanBeDeactivated() const override { return _minions.TrackedEntitiesCount() == 0; }

    GameEntityTrackerCollection<GameEntity> _minions{Panel().EntityManager()};
};

} // namespace vexa
