/*
 * Stops an entity's movement when a collision starts and counts each collision down by one tick's
 * time until it finishes. Both ends are announced through events.
 */
#include "simulation/components/CollisionManager.h"

#include "simulation/TickRate.h"
#include "simulation/entities/GameEntity.h"

namespace vexa {

CollisionManager::CollisionManager(TransformBody& transform) : _transform(transform) {}

void CollisionManager::TryAddCollision(const InteractInfo& thisInfo, const InteractInfo& otherInfo) {
    if (!otherInfo.HasCollision()) return;

    const F64 duration = otherInfo.CollisionEffect->StunDuration;
    // Handlers run before the collision is listed, so IsColliding does not count it yet.
    CollisionStarted.Raise({thisInfo, otherInfo, _transform.Position(), otherInfo.Entity->Position(), duration});
    _transform.StopMovement();
    _collisions.push_back({thisInfo, otherInfo, duration});
}

void CollisionManager::Tick() {
    for (size_t index = 0; index < _collisions.size();) {
        _collisions[index].RemainingTime -= DeltaTime;
        if (_collisions[index].RemainingTime > F64(0)) {
            ++index;
            continue;
        }

        // A copy, because a handler may start more collisions and so move the list.
        const Collision finished = _collisions[index];
        const InteractInfo& other = finished.OtherInfo;
        // The other party's position comes from the snapshot, not from its live entity as at the
        // start.
        CollisionFinished.Raise({finished.ThisInfo, other, _transform.Position(), other.Snapshot.Position,
                                 other.CollisionEffect->StunDuration});
        // The next collision slides into this index, so the index stays.
        _collisions.erase(_collisions.begin() + static_cast<ptrdiff_t>(index));
    }
}

} // namespace vexa
