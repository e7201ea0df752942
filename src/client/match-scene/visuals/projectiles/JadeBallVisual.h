/*
 * Names a sprite and a hit sound for ProjectileVisual, which does all the work; the other look
 * fields keep their defaults.
 */
#pragma once

#include "client/match-scene/visuals/projectiles/ProjectileVisual.h"
#include "simulation/entities/projectiles/JadeBall.h"

namespace vexa {

/// The ball that Jade kicks.
class JadeBallVisual final : public ProjectileVisual {
public:
    static constexpr ProjectileLook Look{.SpriteName = "Jade_Ball", .HitSound = ClipType::Jade_Ball_Hit};

    JadeBallVisual(const JadeBall& shot, VisualSeat seat) : ProjectileVisual(shot, seat, Look) {}
};

} // namespace vexa
