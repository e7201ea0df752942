/*
 * Spawns a pair of minions beside the farm whenever the cooldown runs out, then restarts it with
 * the longer interval.
 */
#include "simulation/entities/buildings/BananaFarm.h"

namespace vexa {

void BananaFarm::ActivateEntity() {
    EnterField(AtLevel(BananaFarm_Health, BananaFarm_Health_Mod));
    SpawnCooldown.ResetBySeconds(FirstCooldown);
}

void BananaFarm::Act() {
    if (!SpawnCooldown.Advance()) return;

    const F64Vec2 facing = ForwardDirection();
    // Facing right the angle is 0 and the offsets are (0, 0.75) and (0, -0.75).
    const F64RotationHelper rotation(F64Vec2::UnsignedAngleFromRight(facing));
    for (int index = 0; index < MinionCount; ++index) {
        const F64Vec2 offset = rotation.RotatePoint(SpawnPositions[index]) * SpawnOffset;
        Create(ME::BananaTrooper, Position() + offset, facing);
    }
    MinionsSpawned.Raise();
    SpawnCooldown.ResetBySeconds(NormalCooldown);
}

} // namespace vexa
