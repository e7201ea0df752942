/*
 * Records a party's state at the start of an interaction and gathers the effects it brings,
 * through adders that return the info itself so calls can be chained.
 */
#include "simulation/entities/InteractInfo.h"

#include "simulation/entities/GameEntity.h"

#include <algorithm>

namespace vexa {

InteractInfo::InteractInfo(GameEntity& entity)
    : Entity(&entity),
      Snapshot{entity.EntityTypeUnion, entity.Side(), entity.Position(), std::nullopt},
      WasOnGround(entity.Transform.IsOnGround()) {
    if (entity.Transform.IsMoving()) Snapshot.PreviousMovingDirection = entity.Transform.CurrentVelocity();
}

bool InteractInfo::IsDamaging() const {
    return std::ranges::any_of(StatusEffects(), IsImmediateDamage);
}

// Needs both flags on the other side: damage it survived, or deactivation without damage, gives
// false.
bool InteractInfo::IsOneSided(const InteractInfo& otherInfo) const {
    return !Impression.MarkedAsDeactivating && !Impression.TookDamage && otherInfo.Impression.TookDamage &&
           otherInfo.Impression.MarkedAsDeactivating;
}

InteractInfo& InteractInfo::AddStatusEffect(const StatusEffect& effect) {
    // There is room for two effects; at() throws on a third, before the count changes.
    _statusEffects.at(_statusEffectCount) = effect;
    ++_statusEffectCount;
    return *this;
}

InteractInfo& InteractInfo::AddCollisionEffect(const vexa::CollisionEffect& effect) {
    CollisionEffect = effect;
    return *this;
}

} // namespace vexa
