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

/// What the bot knows of its own side of the field, kept current by the entities' events. Make it before the match
/// starts.
class FieldEvaluation {
public:
    FieldEvaluation(const EntityManager& entities, GameSide thisSide);
    FieldEvaluation(const FieldEvaluation&) = delete;
    FieldEvaluation& operator=(const FieldEvaluation&) = delete;

    const SideEvaluation& AllyEval() const { return _ally; }

private:
    void Follow(const GameEntity& entity);
    void Count(const GameEntity& entity, int change);

    GameSide _thisSide;
    SideEvaluation _ally;
    Subscriptions _subscriptions;
};

} // namespace vexa
