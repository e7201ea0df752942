/*
 * Declares the crystal's visual, which keeps references to its crystal and look, and handles to
 * the effects that cleanup must stop. The event handlers are const, as they only start effects;
 * the pulse is not, as it counts down.
 */
#pragma once

#include "client/match-scene/visuals/SpriteVisual.h"
#include "client/match-scene/visuals/crystals/CrystalLook.h"
#include "simulation/entities/crystals/Crystal.h"

namespace vexa {

/// Any crystal: a slowly turning gem behind an upright icon. It pulses once boosted, and shatters when crushed.
class CrystalVisual final : public SpriteVisual {
public:
    CrystalVisual(const Crystal& crystal, VisualSeat seat);

private:
    // What differs between rings; their sides, color and starting scale are the same for all.
    struct Ring {
        float Duration;
        float LineWidth;
        float EndingScale;
    };

    // Shared by the touch of a wall and the boosted pulse.
    static constexpr Ring Ripple{.Duration = 0.75f, .LineWidth = 0.25f, .EndingScale = 6};

    void ActivateEntityVisual() override;
    void VisualUpdate(float seconds) override;
    void CleanUpVisuals() override;

    void OnBoosted() const;
    void OnTouchedWall() const;
    void OnCrushed(bool validCrush) const;

    void Pulse(float seconds);
    void SendRing(Ring ring) const;
    void ShowCrushArea() const;

    const Crystal& _crystal;
    // Points into a static table, so it outlives any visual.
    const CrystalLook& _look;
    EffectRef<SpriteEffect> _iconSprite;
    EffectRef<ParticleEffectItem> _idleEffect;
    float _secondsUntilPulse = 0;
};

} // namespace vexa
