#pragma once

#include "core/GameLog.h"
#include "simulation/entities/GameEntity.h"

#include <algorithm>
#include <deque>

namespace vexa {

/// Follows one life of an entity: it lets go when the entity is deactivated, before the pool can reuse it.
template <class T>
class GameEntityTracker {
public:
    GameEntityTracker() = default;
    GameEntityTracker(const GameEntityTracker&) = delete;
    GameEntityTracker& operator=(const GameEntityTracker&) = delete;

    /// Null while idle.
    T* Entity() const { return _entity; }
    bool IsTracking() const { return _entity != nullptr; }

    void TrackEntity(T& entity) {
        if (IsTracking()) {
            GameLog::Error("GameEntityTracker is already occupied. Will not TrackEntity");
            return;
        }
        _entity = &entity;
        _deactivated = entity.Deactivated.Subscribe([this](GameEntity&) { ForceForget(); });
    }

    /// Hears of the tracked entity's collisions for as long as it is tracked.
    template <class Handler>
    void TrackCollisionStarted(Handler handler) {
        _collisionStarted = _entity->CollisionManager.CollisionStarted.Subscribe(std::move(handler));
    }

    void ForceForget() {
        _entity = nullptr;
        _collisionStarted.Reset();
        _deactivated.Reset();
    }

private:
    T* _entity = nullptr;
    Subscription _deactivated;
    Subscription _collisionStarted;
};

/// Follows any number of entities, reusing its trackers.
template <class T>
class GameEntityTrackerCollection {
public:
    int TrackedEntitiesCount() const {
        return static_cast<int>(std::ranges::count_if(_trackers, &GameEntityTracker<T>::IsTracking));
    }

    template <class Visit>
    void ForEachTrackedEntity(Visit visit) const {
        for (const auto& tracker : _trackers) {
            if (tracker.IsTracking()) visit(*tracker.Entity());
        }
    }

    GameEntityTracker<T>& TrackEntity(T& entity) {
        const auto idle =
            std::ranges::find(_trackers.rbegin(), _trackers.rend(), false, &GameEntityTracker<T>::IsTracking);
        GameEntityTracker<T>& tracker = idle != _trackers.rend() ? *idle : _trackers.emplace_back();
        tracker.TrackEntity(entity);
        return tracker;
    }

    void ForceForgetAll() {
        for (auto& tracker : _trackers) tracker.ForceForget();
    }

private:
    std::deque<GameEntityTracker<T>> _trackers;
};

} // namespace vexa
