#pragma once

#include "client/toolkit/Toolkit.h"
#include "client/toolkit/effects/EffectRef.h"
#include "simulation/GameSide.h"

#include <vector>

namespace vexa {

/// Lends a piece of an aiming guide its effects, and gives them all back at once. They do not end by themselves.
class GuideEffects {
public:
    GuideEffects(Toolkit& kit, GameSide side) : Kit(kit), Side(side) {}

    Toolkit& Kit;

    /// Of the player who aims.
    const GameSide Side;

    template <class Effect>
    Effect& Spawn(VisualItemType type, float rotation = 0) {
        Effect& effect = Kit.VisualItemSpawner.Spawn<Effect>(type, {}, rotation);
        _effects.emplace_back(effect);
        return effect;
    }

    /// For what must be read, since the camera is turned for the player at the top.
    template <class Effect>
    Effect& SpawnUpright(VisualItemType type) {
        return Spawn<Effect>(type, IsTop(Side) ? 180 : 0);
    }

    void ForceStop() {
        for (EffectRef<>& effect : _effects) effect.ForceStop();
        _effects.clear();
    }

private:
    std::vector<EffectRef<>> _effects;
};

} // namespace vexa
