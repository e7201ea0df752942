#pragma once

#include "core/Event.h"
#include "simulation/status/StatusEffect.h"

#include <span>
#include <vector>

namespace vexa {

class GlobalStatusCollection;

/// An entity's health and the effects that are on it, oldest first.
class StatusManager {
public:
    explicit StatusManager(const GlobalStatusCollection& globalStatus);

    /// Every immediate effect, whatever it came to, and every continuous one that was not turned away or renewed.
    Event<const StatusEffect&> StatusAdded;
    /// Not raised for what is still there when the entity is deactivated.
    Event<const StatusEffect&> StatusRemoved;

    int CurrentHealthPoints() const { return _currentHealthPoints; }
    /// Full health.
    int BaseHealth() const;
    int ShieldCount() const;
    std::span<const ContinuousEffect> StatusEffects() const { return _effects; }
    /// The product of all factors times the base, plus all additions.
    F64 CalculateModifiedStat(ModifierType type, F64 baseStat) const;

    void InitializeHealth(int startingHealth);
    /// Gives the effect back as it turned out: an immediate one with the amount that was dealt or healed.
    StatusEffect ApplyEffect(StatusEffect effect);
    void RemoveAllEffectsWithId(StatusId id);
    void RemoveAllBuffs();
    /// Takes over a creator's effects as they are, without stacking rules or events.
    void CopyContinuousStatusEffects(const StatusManager& other);
    void UpdateStatus();
    void ResetStatus();

private:
    void ApplyImmediateEffect(ImmediateEffect& effect);
    void ApplyContinuousEffect(const ContinuousEffect& effect);
    int TakeDamage(F64 magnitude, bool ignoreShield);
    int Heal(F64 magnitude);
    void UpdatePeriodic(UpdateEffectData& effect);
    void RemoveEffect(size_t index);
    template <class Predicate>
    void RemoveEffectsIf(Predicate predicate);

    const GlobalStatusCollection& _globalStatus;
    int _currentHealthPoints = 0;
    int _startingHealth = 0;
    std::vector<ContinuousEffect> _effects;
};

} // namespace vexa
