/*
 * Flies a sprite turned to the launch angle, with an ember trail spawned on the visual. The
 * Exploded event sets off the blast at the drawn position, where the player sees the rock.
 * Clean-up ends the trail's emission instead of force-stopping it.
 */
#pragma once

#include "client/match-scene/visuals/SpriteVisual.h"
#include "simulation/entities/forces/MeteorSpell.h"

namespace vexa {

/// A burning rock with a tail of embers.
class MeteorSpellVisual final : public SpriteVisual {
public:
    MeteorSpellVisual(const MeteorSpell& spell, VisualSeat seat) : SpriteVisual(spell, seat) {
        Listen(spell.Exploded, [this] { Explode(DrawnPosition()); });
    }

private:
    void ActivateEntityVisual() override {
        PlaySound(ClipType::Meteor_Start);
        ShowSprite("Meteor").SetRotation(LaunchAngle());
        _meteorTrail = SpawnOnVisual(VisualItemType::MeteorTrail);
    }

    void CleanUpVisuals() override {
        SpriteVisual::CleanUpVisuals();
        if (ParticleEffectItem* trail = _meteorTrail.Release()) trail->StopEmission();
    }

    EffectRef<ParticleEffectItem> _meteorTrail;
};

} // namespace vexa
