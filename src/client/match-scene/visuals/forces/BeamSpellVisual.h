#pragma once

#include "client/match-scene/visuals/EntityVisual.h"
#include "client/toolkit/effects/TextureScroller.h"
#include "simulation/entities/forces/BeamSpell.h"

namespace vexa {

/// A humming beam from the nexus to beyond the edge of the field.
class BeamSpellVisual final : public EntityVisual {
public:
    BeamSpellVisual(const BeamSpell& spell, VisualSeat seat) : EntityVisual(spell, seat), _spell(spell) {}

    void OnMatchEnded() override { CleanUpVisuals(); }

private:
    void ActivateEntityVisual() override;
    void CleanUpVisuals() override;

    const BeamSpell& _spell;
    EffectRef<TextureScroller> _beamLineEffect;
    EffectRef<ParticleEffectItem> _beamSourceEffect;
};

} // namespace vexa
