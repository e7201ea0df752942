/*
 * Fixes the size, speed, damage and knock-back of one projectile kind; flight, collision and
 * deactivation all come from Projectile.
 */
#pragma once

#include "simulation/entities/projectiles/Projectile.h"

namespace vexa {

/// A twin cannon's shot.
class TwinCannonBall final : public Projectile {
public:
    static constexpr F64 Size = F64::Ratio(3, 8);
    static constexpr F64 TwinCannonBall_Speed = F64(12);
    static constexpr F64 TwinCannonBall_Damage = F64(80);
    static constexpr F64 TwinCannonBall_Damage_Mod = F64(8);

    // Designated initializers must keep the order in which ProjectileStats declares its fields.
    // KnocksBack has to be named, as it defaults to false.
    explicit TwinCannonBall(EntitySeat seat)
        : Projectile(seat, PE::TwinCannonBall,
                     {.Size = Size,
                      .Speed = TwinCannonBall_Speed,
                      .Damage = TwinCannonBall_Damage,
                      .Damage_Mod = TwinCannonBall_Damage_Mod,
                      .KnocksBack = true}) {}
};

} // namespace vexa
