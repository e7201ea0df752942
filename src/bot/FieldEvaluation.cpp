#include "bot/FieldEvaluation.h"

#include "simulation/entities/EntityManager.h"
#include "simulation/entities/GameEntity.h"

namespace vexa {

FieldEvaluation::FieldEvaluation(const EntityManager& entities, GameSide thisSide) : _thisSide(thisSide) {
    _subscriptions += entities.NewEntityCreated.Subscribe([this](const GameEntity& entity) { Follow(entity); });
}

void FieldEvaluation::Follow(const GameEntity& entity) {
    _subscriptions += entity.Activated.Subscribe([this, &entity] { Count(entity, 1); });
    _subscriptions += entity.Deactivated.Subscribe([this, &entity] { Count(entity, -1); });
}

// A pooled entity may come back on the other side, so its side is asked each time.
void FieldEvaluation::Count(const GameEntity& entity, int change) {
    if (entity.Side() == _thisSide) _ally.EntityCountByType[static_cast<size_t>(entity.EntityTypeUnion.Type)] += change;
}

} // namespace vexa
