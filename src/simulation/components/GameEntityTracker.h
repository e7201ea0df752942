#pragma once

#include "core/GameLog.h"
#include "simulation/entities/EntityManager.h"

namespace vexa {

/// Follows one life of an entity: it lets go when the entity is deactivated, before the pool can reuse it.
class GameEntityTracker {
public:
    explicit GameEntityTracker(const EntityManager& entities)
        : _entityDeactivated(entities.EntityDeactivated.Subscribe([this](const GameEntity& gone) {
              if (&gone == _entity) ForceForget();
          })) {}
    GameEntityTracker(const GameEntityTracker&) = delete;
    GameEntityTracker& operator=(const GameEntityTracker&) = delete;

    /// Null while idle.
    GameEntity* Entity() const { return _entity; }
    bool IsTracking() const { return _entity != nullptr; }

    void TrackEntity(GameEntity& entity) {
        if (IsTracking()) {
            GameLog::Error("GameEntityTracker is already occupied. Will not TrackEntity");
            return;
        }
        _entity = &entity;
    }

    void ForceForget() { _entity = nullptr; }

private:
    GameEntity* _entity = nullptr;
    Subscription _entityDeactivated;
};

} // namespace vexa
