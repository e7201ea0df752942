/*
 * Configures a projectile that does damage without any effect of its own.
 */
#pragma once

#include "simulation/entities/projectiles/Projectile.h"

namespace vexa {

/// One ray of Ospo's sun.
class OspoFire final : public Projectile {
public:
    // Projectile hands this value to Collider for both of its size arguments, so changing it
    // affects both.
    static constexpr F64 Size = F64::Ratio(3, 8);
    static constexpr F64 OspoFire_Speed = F64(8);
    static constexpr F64 OspoFire_Damage = F64(50);
    static constexpr F64 OspoFire_Damage_Mod = F64(5);

    explicit OspoFire(EntitySeat seat)
        : Projectile(
              seat, PE::OspoFire,
              {.Size = Size, .Speed = OspoFire_Speed, .Damage = OspoFire_Damage, .Damage_Mod = OspoFire_Damage_Mod}) {}
};

} // namespace vexa
