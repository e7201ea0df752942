#pragma once

#include "client/match-scene/visuals/SpriteVisual.h"
#include "client/toolkit/effects/TrailEffect.h"
#include "simulation/entities/projectiles/Projectile.h"

namespace vexa {

/// What tells one kind of shot from another.
struct ProjectileLook {
    std::string_view SpriteName;
    ClipType HitSound;
    float HitVolume = 1;
    float WallVolume = 1;
    bool SoundsWhenHarmless = false;

    /// The puffs that it leaves behind.
    bool HasTrailBoom = true;
};

/// A shot: a sprite that points the way it flies, with a trail in its side's colour.
class ProjectileVisual : public SpriteVisual {
protected:
    ProjectileVisual(const Projectile& shot, VisualSeat seat, const ProjectileLook& look);

private:
    void ActivateEntityVisual() final;
    void CleanUpVisuals() final;
    void OnTouchedWall() const;

    const ProjectileLook _look;
    EffectRef<TrailEffect> _lineEffect;
    EffectRef<ParticleEffectItem> _trailBoomEffect;
};

} // namespace vexa
