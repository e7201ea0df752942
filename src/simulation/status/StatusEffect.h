#pragma once

#include "simulation/status/ContinuousEffect.h"
#include "simulation/status/ImmediateEffect.h"

namespace vexa {

/// Anything that one entity can do to another's health or stats.
using StatusEffect = std::variant<ImmediateEffect, ContinuousEffect>;

inline bool IsImmediateDamage(const StatusEffect& effect) {
    const auto* immediate = std::get_if<ImmediateEffect>(&effect);
    return immediate && !immediate->IsHeal();
}

inline bool IsSpeedModifier(const StatusEffect& effect) {
    const auto* continuous = std::get_if<ContinuousEffect>(&effect);
    return continuous && continuous->ModifierOf(ModifierType::Speed);
}

} // namespace vexa
