/*
 * Launches a carrier whose transform events do the rest: the first ground contact puts the
 * building down, and the top turns the flight back.
 */
#include "simulation/entities/forces/BuildingCreator.h"

namespace vexa {

BuildingCreator::BuildingCreator(EntitySeat seat, FE kind, BE buildingType, F64 buildingHeight)
    : Force(seat, kind), BuildingType(buildingType), _buildingHeight(buildingHeight) {
    Transform.TouchedGround.Subscribe([this] { CreateBuilding(); }).Detach();
    Transform.TouchedTop.Subscribe([this](F64Vec2 velocity) { BounceOffEnd(velocity); }).Detach();
}

void BuildingCreator::OnActivated() {
    _buildingCreated = false;
    Transform.SetSize(_buildingHeight);
    SetTrajectory(InitialDirectionSigned(), CreatorSpeed);
}

void BuildingCreator::CreateBuilding() {
    // The carrier can outlast its landing, so the flag limits each life to one building;
    // OnActivated clears it.
    if (_buildingCreated) return;
    _buildingCreated = true;
    _building.TrackEntity(Create(BuildingType, Position(), InitialDirectionSigned()));
    BuildingCreated.Raise();
}

void BuildingCreator::BounceOffEnd(F64Vec2 velocity) {
    // A velocity of (3, 4) becomes (3, -4), which on the carrier's own half is then steered to the
    // side wall.
    const F64Vec2 reflected(velocity.X, -velocity.Y);
    SetTrajectory(Transform.PositionSide() == Side() ? Transform.SteerToSideWall(reflected) : reflected, CreatorSpeed);
}

} // namespace vexa
