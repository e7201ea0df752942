#pragma once

#include "core/Subscription.h"
#include "simulation/GameSide.h"
#include "simulation/entities/EntityTypeUnion.h"

#include <array>

namespace vexa {

class EntityManager;
class GameEntity;

/// What one side has on the field.
struct SideEvaluation {
    std::array<int, EntityTypeCount> EntityCountByType{};

    int Count(EntityType type) const { return EntityCountByType[static_cast<size_t>(type)]; }
    int TravelerAndBuildingCount() const { return Count(EntityType::Traveler) + Count(EntityType::Building); }
};

/// What the bot knows of the field, kept current by the entities' events. Make it before the match starts.
class FieldEvaluation {
public:
    FieldEvaluation(const EntityManager& entities, GameSide thisSide);
    FieldEvaluation(const FieldEvaluation&) = delete;
    FieldEvaluation& operator=(const FieldEvaluation&) = delete;

    const SideEvaluation& AllyEval() const { return _ally; }
    const SideEvaluation& EnemyEval() const { return _enemy; }

private:
    void Follow(const GameEntity& entity);
    int& CountOf(const GameEntity& entity);

    GameSide _thisSide;
    SideEvaluation _ally;
    SideEvaluation _enemy;
    Subscriptions _subscriptions;
};

} // namespace vexa
