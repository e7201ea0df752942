/*
 * Gives the shared projectile visual a sprite and a hit sound for this shot; volumes, trail puffs
 * and the rest keep the look's defaults.
 */
#pragma once

#include "client/match-scene/visuals/projectiles/ProjectileVisual.h"
#include "simulation/entities/projectiles/TwinCannonBall.h"

namespace vexa {

/// A cannonball.
class TwinCannonBallVisual final : public ProjectileVisual {
public:
    static constexpr ProjectileLook Look{.SpriteName = "TwinCannon_Ball", .HitSound = ClipType::TwinCannon_Hit};

    TwinCannonBallVisual(const TwinCannonBall& shot, VisualSeat seat) : ProjectileVisual(shot, seat, Look) {}
};

} // namespace vexa
