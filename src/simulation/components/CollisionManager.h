#pragma once

#include "core/Event.h"
#include "simulation/entities/InteractInfo.h"

#include <vector>

namespace vexa {

class TransformBody;

/// A collision as one of its two parties sees it.
struct CollisionArgs {
    const InteractInfo& ThisInfo;
    const InteractInfo& OtherInfo;
    F64Vec2 ThisPosition;
    /// When a collision finishes this is where the other party was: it may have died and been reused since.
    F64Vec2 OtherPosition;
    F64 CollisionDuration;

    /// The way this party pushes the other.
    F64Vec2 ThisDirection() const { return ThisInfo.PushDirection().value_or(OtherPosition - ThisPosition); }
    /// The way the other party pushes this one.
    F64Vec2 OtherDirection() const { return OtherInfo.PushDirection().value_or(ThisPosition - OtherPosition); }
};

using CollisionStartedArgs = CollisionArgs;
using CollisionFinishedArgs = CollisionArgs;

/// The collisions that hold an entity still. They overlap freely, each with its own countdown.
class CollisionManager {
public:
    explicit CollisionManager(TransformBody& transform);

    Event<const CollisionStartedArgs&> CollisionStarted;
    /// Raised while the finishing collision still counts as running.
    Event<const CollisionFinishedArgs&> CollisionFinished;

    bool IsColliding() const { return !_collisions.empty(); }
    bool OneCollisionLeft() const { return _collisions.size() == 1; }

    /// Starts one if the other party's info carries a collision effect.
    void TryAddCollision(const InteractInfo& thisInfo, const InteractInfo& otherInfo);
    void Tick();
    /// Drops all without finishing them.
    void Reset() { _collisions.clear(); }

private:
    /// Both infos are final by the time a collision starts, so each party keeps its own copy.
    struct Collision {
        InteractInfo ThisInfo;
        InteractInfo OtherInfo;
        F64 RemainingTime;
    };

    TransformBody& _transform;
    std::vector<Collision> _collisions;
};

} // namespace vexa
