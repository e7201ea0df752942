/*
 * Supplies the card's numbers and leaves flight and impact to Projectile.
 */
#pragma once

#include "simulation/entities/projectiles/Projectile.h"

namespace vexa {

/// A card thrown by Flikk or by its trap.
class FlikkCard final : public Projectile {
public:
    static constexpr F64 Size = F64::Ratio(1, 4);
    static constexpr F64 FlikkCard_Speed = F64(12);
    // The trap throws five cards, so their base damage would add up to 150 if all of them hit.
    static constexpr F64 FlikkCard_Damage = F64(30);
    static constexpr F64 FlikkCard_Damage_Mod = F64(3);

    explicit FlikkCard(EntitySeat seat)
        : Projectile(seat, PE::FlikkCard,
                     {.Size = Size,
                      .Speed = FlikkCard_Speed,
                      .Damage = FlikkCard_Damage,
                      .Damage_Mod = FlikkCard_Damage_Mod}) {}
};

} // namespace vexa
