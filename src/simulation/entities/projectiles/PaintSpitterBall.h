/*
 * Configures the spitter's projectile and adds a slow to each hit.
 */
#pragma once

#include "simulation/entities/projectiles/Projectile.h"

namespace vexa {

/// A paint spitter's shot, which slows what it hits.
class PaintSpitterBall final : public Projectile {
public:
    static constexpr F64 Size = F64::Ratio(3, 8);
    static constexpr F64 PaintSpitterBall_Speed = F64(12);
    static constexpr F64 PaintSpitterBall_Damage = F64(25);
    static constexpr F64 PaintSpitterBall_Damage_Mod = F64(3);
    // Allows up to 10 stacks that last 2.5 seconds and multiply speed by 0.8. That is shorter than
    // the spitter's 4 second cooldown, so stacking as a rule takes several spitters.
    static constexpr ContinuousEffect SlowEffect{StatusId::PaintSpitterSlow, 10, F64::Ratio(5, 2),
                                                 ModifierEffect::Multiply(ModifierType::Speed, F64::Ratio(4, 5))};

    explicit PaintSpitterBall(EntitySeat seat)
        : Projectile(seat, PE::PaintSpitterBall,
                     {.Size = Size,
                      .Speed = PaintSpitterBall_Speed,
                      .Damage = PaintSpitterBall_Damage,
                      .Damage_Mod = PaintSpitterBall_Damage_Mod}) {}

private:
    // Builds on the base result, so the normal damage is kept.
    InteractInfo CollisionInteractInfo(const GameEntity& target) override {
        return Projectile::CollisionInteractInfo(target).AddStatusEffect(SlowEffect);
    }
};

} // namespace vexa
