#pragma once

#include "client/match-scene/visuals/projectiles/ProjectileVisual.h"
#include "simulation/entities/projectiles/FlikkCard.h"

namespace vexa {

/// A thrown card, which is heard whatever it hits, but hardly on a wall.
class FlikkCardVisual final : public ProjectileVisual {
public:
    static constexpr ProjectileLook Look{.SpriteName = "Flikk_Card",
                                         .HitSound = ClipType::Flikk_Card_Hit,
                                         .WallVolume = 0.1f,
                                         .SoundsWhenHarmless = true};

    FlikkCardVisual(const FlikkCard& shot, VisualSeat seat) : ProjectileVisual(shot, seat, Look) {}
};

} // namespace vexa
