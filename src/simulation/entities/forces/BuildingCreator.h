#pragma once

#include "simulation/SimulationPanels.h"
#include "simulation/components/GameEntityTracker.h"
#include "simulation/entities/forces/Force.h"

namespace vexa {

/// Carries a building to the first side wall, and keeps its card in play until that building has fallen.
class BuildingCreator final : public Force {
public:
    static constexpr F64 CreatorSpeed = F64(15);

    BuildingCreator(EntitySeat seat, FE kind, BE buildingType, F64 buildingHeight);

    const BE BuildingType;
    Event<> BuildingCreated;

private:
    void OnActivated() override;
    bool CanBeDeactivated() const override { return _buildingCreated && !_building.IsTracking(); }
    void CreateBuilding();
    void BounceOffEnd(F64Vec2 velocity);

    F64 _buildingHeight;
    bool _buildingCreated = false;
    GameEntityTracker _building{Panel().EntityManager()};
};

} // namespace vexa
