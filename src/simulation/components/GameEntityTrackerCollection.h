/*
 * Holds pointers to entities in the order they were added, and erases one when the entity manager
 * raises EntityDeactivated for it. A pooled object that starts another life is therefore not
 * followed unless it is added again.
 */
#pragma once

#include "simulation/entities/EntityManager.h"

#include <algorithm>
#include <span>
#include <vector>

namespace vexa {

/// Follows any number of entities, each until it is deactivated.
template <class T>
class GameEntityTrackerCollection {
public:
    explicit GameEntityTrackerCollection(const EntityManager& entities)
        : _entityDeactivated(
              entities.EntityDeactivated.Subscribe([this](const GameEntity& gone) { std::erase(_tracked, &gone); })) {
        _tracked.reserve(InitialCapacity);
    }
    // The subscription's callback captures this object's address, so a copy would be erasing from
    // the wrong list.
    GameEntityTrackerCollection(const GameEntityTrackerCollection&) = delete;
    GameEntityTrackerCollection& operator=(const GameEntityTrackerCollection&) = delete;

    /// Oldest first.
    std::span<T* const> TrackedEntities() const { return _tracked; }
    int TrackedEntitiesCount() const { return static_cast<int>(_tracked.size()); }
    bool IsTracking(const T& entity) const { return std::ranges::find(_tracked, &entity) != _tracked.end(); }

    // Adding an entity twice lists and counts it twice; its deactivation erases both entries.
    void TrackEntity(T& entity) { _tracked.push_back(&entity); }
    void ForceForgetAll() { _tracked.clear(); }

private:
    static constexpr size_t InitialCapacity = 12;

    // Not owned; the entities live in the manager's pool.
    std::vector<T*> _tracked;
    Subscription _entityDeactivated;
};

} // namespace vexa
