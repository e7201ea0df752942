/*
 * Hands ProjectileVisual a paint sprite and one hit sound, which serves for bodies and walls
 * alike; volumes and flags stay at their defaults.
 */
#pragma once

#include "client/match-scene/visuals/projectiles/ProjectileVisual.h"
#include "simulation/entities/projectiles/PaintSpitterBall.h"

namespace vexa {

/// A blob of paint.
class PaintSpitterBallVisual final : public ProjectileVisual {
public:
    static constexpr ProjectileLook Look{.SpriteName = "PaintSpitter_Paint",
                                         .HitSound = ClipType::PaintSpitter_Paint_Hit};

    PaintSpitterBallVisual(const PaintSpitterBall& shot, VisualSeat seat) : ProjectileVisual(shot, seat, Look) {}
};

} // namespace vexa
