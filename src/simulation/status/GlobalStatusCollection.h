/*
 * Keeps a match-wide list of effects that StatusManager reads alongside each entity's own when it
 * works out a stat.
 */
#pragma once

#include "core/Event.h"
#include "simulation/status/StatusEffect.h"

#include <algorithm>
#include <span>
#include <vector>

namespace vexa {

/// The modifiers that count for every entity until the match ends.
class GlobalStatusCollection {
public:
    GlobalStatusCollection() { _effects.reserve(InitialCapacity); }

    Event<const StatusEffect&> GlobalStatusAdded;

    std::span<const ContinuousEffect> GlobalStatusEffects() const { return _effects; }

    void AddGlobalStatusEffect(const ContinuousEffect& effect) {
        // Needs a limit of at least 1. With a limit of 1 the first effect of an id goes in and a
        // second is dropped without an event.
        if (std::ranges::count(_effects, effect.Id, &ContinuousEffect::Id) >= effect.MaxStacks) return;
        _effects.push_back(effect);
        GlobalStatusAdded.Raise(effect);
    }

private:
    static constexpr size_t InitialCapacity = 2;

    std::vector<ContinuousEffect> _effects;
};

} // namespace vexa
