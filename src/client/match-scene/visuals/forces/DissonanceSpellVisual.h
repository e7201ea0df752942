#pragma once

#include "client/match-scene/visuals/EntityVisual.h"
#include "simulation/entities/forces/Dissonance.h"

namespace vexa {

/// A fan of discord, which dies away by itself.
class DissonanceSpellVisual final : public EntityVisual {
public:
    DissonanceSpellVisual(const Dissonance& spell, VisualSeat seat) : EntityVisual(spell, seat) {}

private:
    void ActivateEntityVisual() override {
        SpawnAt(VisualItemType::Dissonance, SimulationPosition(), LaunchAngle());
        PlaySound(ClipType::Dissonance);
    }
};

} // namespace vexa
