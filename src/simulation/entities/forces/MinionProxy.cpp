/*
 * Creates the whole group on activation and tracks each member, which keeps the proxy alive.
 */
#include "simulation/entities/forces/MinionProxy.h"

namespace vexa {

// The clamp keeps the count inside the position table: 0 becomes 1, and 9 becomes 6.
MinionProxy::MinionProxy(EntitySeat seat, FE kind, ME minionType, int minionCount)
    : Force(seat, kind, 1), MinionType(minionType), MinionCount(std::clamp(minionCount, 1, MaxMinionCount)) {}

void MinionProxy::OnActivated() {
    const F64RotationHelper rotation(F64Vec2::UnsignedAngleFromRight(InitialDirectionSigned()));
    for (int index = 0; index < MinionCount; ++index) {
        const F64Vec2 position = rotation.RotatePoint(MinionPosition(MinionCount, index)) * Offset + Position();
        _minions.TrackEntity(Create(MinionType, position, InitialDirectionSigned()));
    }
}

} // namespace vexa
