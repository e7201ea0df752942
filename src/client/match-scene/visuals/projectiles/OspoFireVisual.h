/*
 * Sets up ProjectileVisual for a shot that comes in numbers: hits on bodies and walls both play at
 * 0.25, and without the trail boom each flame carries only the line trail.
 */
#pragma once

#include "client/match-scene/visuals/projectiles/ProjectileVisual.h"
#include "simulation/entities/projectiles/OspoFire.h"

namespace vexa {

/// One of the many flames of Ospo's sun.
class OspoFireVisual final : public ProjectileVisual {
public:
    static constexpr ProjectileLook Look{.SpriteName = "Ospo_Fire",
                                         .HitSound = ClipType::Ospo_Fire_Ball_Hit,
                                         .HitVolume = 0.25f,
                                         .WallVolume = 0.25f,
                                         .HasTrailBoom = false};

    OspoFireVisual(const OspoFire& shot, VisualSeat seat) : ProjectileVisual(shot, seat, Look) {}
};

} // namespace vexa
