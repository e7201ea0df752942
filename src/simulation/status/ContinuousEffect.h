#pragma once

#include "simulation/TickRate.h"

#include <optional>
#include <variant>

namespace vexa {

/// What effects stack by, and are renewed and removed by.
enum class StatusId {
    YurraBoost,
    VisaRhythm,
    OspoBoost,
    OspoSlow,
    ArkFear,
    ArosWind,
    MarsDamage,
    MarsSpeed,
    MarsShield,
    PowerCrystal,
    SpeedCrystal,
    ShieldCrystal,
    DissonanceSlow,
    DissonanceWeaken,
    PaintSpitterSlow,
    FionaHeal,
    FionaCake,
    GlobalSpeedup,
};

/// As a stack limit: there is only one, and applying it again renews its lifetime.
inline constexpr int Renewing = -1;
/// As a lifetime: it stays until it is removed.
inline constexpr std::optional<F64> Permanent;

/// Effects round their times down, unlike counters.
constexpr int EffectTicks(F64 seconds) {
    return F64::FloorToInt(seconds * GameTicksPerSecond);
}

enum class ModifierType { Health, Power, Speed, Shield };
enum class ModifierOperation { Additive, Multiplicative };

/// Changes one of its carrier's stats. A shield absorbs one whole hit.
struct ModifierEffect {
    ModifierType Type = ModifierType::Health;
    ModifierOperation Operation = ModifierOperation::Additive;
    F64 Magnitude{};

    static constexpr ModifierEffect Add(ModifierType type, F64 amount) {
        return {type, ModifierOperation::Additive, amount};
    }
    static constexpr ModifierEffect Multiply(ModifierType type, F64 factor) {
        return {type, ModifierOperation::Multiplicative, factor};
    }
};

enum class StatusUpdateType { Damage, Heal };

/// Heals or pierces its carrier in its first tick, and then once in every period.
struct UpdateEffectData {
    StatusUpdateType Type = StatusUpdateType::Damage;
    F64 Magnitude{};
    int UpdatePeriodInTicks = 0;
    int UpdateCountdown = 0;
};

/// A carrier that dies with this mark leaves a cake for the other side.
struct FionaCakeEffect {
    int Level = 0;
};

/// An effect that stays on an entity.
struct ContinuousEffect {
    using Details = std::variant<ModifierEffect, UpdateEffectData, FionaCakeEffect>;

    constexpr ContinuousEffect(StatusId id, int maxStacks, std::optional<F64> lifetimeInSeconds, Details detail)
        : Id(id),
          MaxStacks(maxStacks),
          LifetimeInTicks(lifetimeInSeconds ? std::optional(EffectTicks(*lifetimeInSeconds)) : std::nullopt),
          CurrentLifetime(LifetimeInTicks.value_or(1)),
          Detail(detail) {}

    StatusId Id;
    int MaxStacks;
    std::optional<int> LifetimeInTicks;
    int CurrentLifetime;
    Details Detail;

    /// Null unless this modifies that stat.
    const ModifierEffect* ModifierOf(ModifierType type) const {
        const auto* modifier = std::get_if<ModifierEffect>(&Detail);
        return modifier && modifier->Type == type ? modifier : nullptr;
    }

    bool IsAShield() const { return ModifierOf(ModifierType::Shield) != nullptr; }

    bool IsABuff() const {
        if (const auto* modifier = std::get_if<ModifierEffect>(&Detail)) {
            return modifier->Magnitude > F64(modifier->Operation == ModifierOperation::Additive ? 0 : 1);
        }
        const auto* periodic = std::get_if<UpdateEffectData>(&Detail);
        return periodic && periodic->Type == StatusUpdateType::Heal;
    }

    void ResetLifetime() { CurrentLifetime = LifetimeInTicks.value_or(1); }
};

} // namespace vexa
