/*
 * Configures a projectile that pushes its target as well as damaging it.
 */
#pragma once

#include "simulation/entities/projectiles/Projectile.h"

namespace vexa {

/// The ball that Jade kicks.
class JadeBall final : public Projectile {
public:
    static constexpr F64 Size = F64::Ratio(3, 8);
    static constexpr F64 JadeBall_Speed = F64(12);
    static constexpr F64 JadeBall_Damage = F64(50);
    static constexpr F64 JadeBall_Damage_Mod = F64(5);

    // KnocksBack makes Projectile::CollisionInteractInfo add a collision effect pointing from the
    // ball to the target, beside the damage.
    explicit JadeBall(EntitySeat seat)
        : Projectile(seat, PE::JadeBall,
                     {.Size = Size,
                      .Speed = JadeBall_Speed,
                      .Damage = JadeBall_Damage,
                      .Damage_Mod = JadeBall_Damage_Mod,
                      .KnocksBack = true}) {}
};

} // namespace vexa
