/*
 * Applies damage, healing and lasting effects to one entity and counts the lasting ones down.
 * ApplyEffect sends an effect either to the health or into the list, and UpdateStatus, each call
 * of which counts as one tick, feeds periodic effects back through ApplyEffect as immediate ones.
 * Stats are not stored but worked out on demand from the entity's own and the global modifiers.
 */
#include "simulation/status/StatusManager.h"

#include "core/GameLog.h"
#include "simulation/status/GlobalStatusCollection.h"

#include <algorithm>

namespace vexa {
namespace {

constexpr size_t InitialCapacity = 24;

}

StatusManager::StatusManager(const GlobalStatusCollection& globalStatus) : _globalStatus(globalStatus) {
    _effects.reserve(InitialCapacity);
}

int StatusManager::BaseHealth() const {
    return F64::RoundToInt(CalculateModifiedStat(ModifierType::Health, F64(_startingHealth)));
}

int StatusManager::ShieldCount() const {
    return static_cast<int>(std::ranges::count_if(_effects, &ContinuousEffect::IsAShield));
}

F64 StatusManager::CalculateModifiedStat(ModifierType type, F64 baseStat) const {
    if (type == ModifierType::Shield) GameLog::Error("You don't want to calculate the modified stat of Shield");

    // Every product rounds, so the order is fixed: own effects, then global ones, then the base.
    F64 additive(0);
    F64 multiplier(1);
    for (const auto effects : {StatusEffects(), _globalStatus.GlobalStatusEffects()}) {
        for (const ContinuousEffect& effect : effects) {
            const ModifierEffect* modifier = effect.ModifierOf(type);
            if (!modifier) continue;
            if (modifier->Operation == ModifierOperation::Additive) {
                additive += modifier->Magnitude;
            } else {
                multiplier = multiplier * modifier->Magnitude;
            }
        }
    }
    // Additions are not multiplied: a base of 100 with factors 1.5 and 2 and an addition of 10
    // gives 3 * 100 + 10 = 310.
    return multiplier * baseStat + additive;
}

void StatusManager::InitializeHealth(int startingHealth) {
    _currentHealthPoints = startingHealth;
    _startingHealth = startingHealth;
}

StatusEffect StatusManager::ApplyEffect(StatusEffect effect) {
    if (auto* immediate = std::get_if<ImmediateEffect>(&effect)) {
        ApplyImmediateEffect(*immediate);
    } else {
        ApplyContinuousEffect(std::get<ContinuousEffect>(effect));
    }
    return effect;
}

void StatusManager::ApplyImmediateEffect(ImmediateEffect& effect) {
    const F64 amount = effect.IsPercentage() ? effect.Magnitude * BaseHealth() : effect.Magnitude;
    // A fraction of 0.25 with a full health of 200 asks for 50 points. Afterwards Magnitude holds
    // whole points while Action may still name a percentage, so the result must not be applied
    // again.
    effect.Magnitude = F64(effect.IsHeal() ? Heal(amount) : TakeDamage(amount, effect.IsPiercing()));
    StatusAdded.Raise(effect);
}

void StatusManager::ApplyContinuousEffect(const ContinuousEffect& effect) {
    if (effect.MaxStacks < 1) {
        const auto present = std::ranges::find(_effects, effect.Id, &ContinuousEffect::Id);
        if (present != _effects.end()) {
            // Only the lifetime starts over, and from the present effect's own length; the
            // newcomer's magnitude and lifetime are dropped.
            present->ResetLifetime();
            return;
        }
    } else if (std::ranges::count(_effects, effect.Id, &ContinuousEffect::Id) >= effect.MaxStacks) {
        return;
    }
    _effects.push_back(effect);
    StatusAdded.Raise(effect);
}

int StatusManager::TakeDamage(F64 magnitude, bool ignoreShield) {
    const auto shield = std::ranges::find_if(_effects, &ContinuousEffect::IsAShield);
    // The oldest shield is spent on the hit, however small or large that is. Piercing hits pass by
    // and leave it in place.
    if (shield != _effects.end() && !ignoreShield) {
        RemoveEffect(static_cast<size_t>(shield - _effects.begin()));
        return 0;
    }
    // ResetStatus sets the health to -1. Without this check the minimum below would be -1 too, and
    // subtracting it would raise the health to 0.
    if (_currentHealthPoints < 0) return 0;

    const int damage = std::min(F64::RoundToInt(magnitude), _currentHealthPoints);
    _currentHealthPoints -= damage;
    return damage;
}

int StatusManager::Heal(F64 magnitude) {
    // The dead are not revived. Otherwise healing stops at full health: 25 points at 90 of 100
    // heal 10.
    if (_currentHealthPoints <= 0) return 0;

    const int healed = std::min(F64::RoundToInt(magnitude), BaseHealth() - _currentHealthPoints);
    _currentHealthPoints += healed;
    return healed;
}

void StatusManager::RemoveEffect(size_t index) {
    // Copied first, because erasing destroys the element, and raised last, so that handlers
    // already see the list and the shield count without it.
    const StatusEffect removed = _effects[index];
    _effects.erase(_effects.begin() + static_cast<ptrdiff_t>(index));
    StatusRemoved.Raise(removed);
}

/// One by one, because each removal's handlers see the effects that are left.
template <class Predicate>
void StatusManager::RemoveEffectsIf(Predicate predicate) {
    for (size_t index = 0; index < _effects.size();) {
        if (predicate(_effects[index])) {
            // The index stays, since the next effect has moved into this place.
            RemoveEffect(index);
        } else {
            ++index;
        }
    }
}

void StatusManager::RemoveAllEffectsWithId(StatusId id) {
    RemoveEffectsIf([id](const ContinuousEffect& effect) { return effect.Id == id; });
}

void StatusManager::RemoveAllBuffs() {
    RemoveEffectsIf([](const ContinuousEffect& effect) { return effect.IsABuff(); });
}

void StatusManager::CopyContinuousStatusEffects(const StatusManager& other) {
    for (const ContinuousEffect& effect : other._effects) {
        if (effect.Id != StatusId::FionaHeal) _effects.push_back(effect);
    }
}

void StatusManager::UpdateStatus() {
    RemoveEffectsIf([this](ContinuousEffect& effect) {
        // A permanent effect keeps its lifetime of 1 and so never expires; a lifetime of 3 ends in
        // the third update.
        if (effect.LifetimeInTicks) --effect.CurrentLifetime;
        const bool hasExpired = effect.CurrentLifetime <= 0;
        // Runs even in the tick of expiry. The effects it applies are heals or piercing damage,
        // which use up no shield and so leave the list alone in mid-loop.
        if (auto* periodic = std::get_if<UpdateEffectData>(&effect.Detail)) UpdatePeriodic(*periodic);
        return hasExpired;
    });
}

void StatusManager::UpdatePeriodic(UpdateEffectData& effect) {
    // From a countdown of 0 the first update already fires. With a period of 10 the next ones are
    // updates 11 and 21.
    --effect.UpdateCountdown;
    if (effect.UpdateCountdown > 0) return;

    effect.UpdateCountdown = effect.UpdatePeriodInTicks;
    const bool heals = effect.Type == StatusUpdateType::Heal;
    ApplyEffect(heals ? ImmediateEffect::Heal(effect.Magnitude) : ImmediateEffect::Piercing(effect.Magnitude));
}

void StatusManager::ResetStatus() {
    _effects.clear();
    InitializeHealth(-1);
}

} // namespace vexa
