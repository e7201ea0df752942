/*
 * Gives the shared jumper code the numbers for a minion with no attack of its own beyond the ram.
 */
#pragma once

#include "simulation/entities/minions/Minion.h"

namespace vexa {

/// Only rams, but hardly rests.
class BananaTrooper final : public Minion {
public:
    static constexpr int MinionCount = 5;
    static constexpr F64 BananaTrooper_CollisionDamage = F64(20);
    static constexpr F64 BananaTrooper_CollisionDamage_Mod = F64(2);
    static constexpr F64 BananaTrooper_JumpSpeed = F64(5);
    // Half a second on the ground between jumps.
    static constexpr F64 BananaTrooper_StandingDuration = F64::Ratio(1, 2);

    // Designated initializers must keep the order in which JumperStats declares its fields; those
    // left out, such as CollisionLayer, take their defaults.
    explicit BananaTrooper(EntitySeat seat)
        : Minion(seat, ME::BananaTrooper,
                 {.CollisionDamage = BananaTrooper_CollisionDamage,
                  .CollisionDamage_Mod = BananaTrooper_CollisionDamage_Mod,
                  .Speed = BananaTrooper_JumpSpeed,
                  .StandingDuration = BananaTrooper_StandingDuration}) {}
};

} // namespace vexa
