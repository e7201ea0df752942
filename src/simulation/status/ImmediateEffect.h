#pragma once

#include "simulation/fixed/F64.h"

namespace vexa {

/// Piercing damage ignores shields; a percentage is a fraction of the receiver's full health.
enum class ImmediateAction {
    Damage,
    PiercingDamage,
    Heal,
    Damage_Percentage,
    PiercingDamage_Percentage,
    Heal_Percentage
};

/// Damage or healing that is applied once.
struct ImmediateEffect {
    ImmediateAction Action = ImmediateAction::Damage;
    /// Once applied, the amount that really was dealt or healed.
    F64 Magnitude{};

    static constexpr ImmediateEffect Damage(F64 magnitude) { return {ImmediateAction::Damage, magnitude}; }
    static constexpr ImmediateEffect Piercing(F64 magnitude) { return {ImmediateAction::PiercingDamage, magnitude}; }
    static constexpr ImmediateEffect Heal(F64 magnitude) { return {ImmediateAction::Heal, magnitude}; }

    constexpr bool IsHeal() const {
        return Action == ImmediateAction::Heal || Action == ImmediateAction::Heal_Percentage;
    }
    constexpr bool IsPercentage() const { return Action >= ImmediateAction::Damage_Percentage; }

    constexpr bool IsPiercing() const {
        return Action == ImmediateAction::PiercingDamage || Action == ImmediateAction::PiercingDamage_Percentage;
    }
};

} // namespace vexa
