#include "bot/FieldEvaluation.h"

#include "simulation/entities/EntityManager.h"
#include "simulation/entities/GameEntity.h"

namespace vexa {

FieldEvaluation::FieldEvaluation(const EntityManager& entities, GameSide thisSide) : _thisSide(thisSide) {
    _subscriptions += entities.NewEntityCreated.Subscribe([this](const GameEntity& entity) { Follow(entity); });
}

void FieldEvaluation::Follow(const GameEntity& entity) {
    _subscriptions += entity.Activated.Subscribe([this, &entity] { ++CountOf(entity); });
    _subscriptions += entity.Deactivated.Subscribe([this, &entity] { --CountOf(entity); });
}

int& FieldEvaluation::CountOf(const GameEntity& entity) {
    SideEvaluation& side = entity.Side() == _thisSide ? _ally : _enemy;
    return side.EntityCountByType[static_cast<size_t>(entity.EntityTypeUnion.Type)];
}

} // namespace vexa
