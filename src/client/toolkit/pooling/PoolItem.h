#pragma once

#include "platform/engine/scene/Component.h"

#include <optional>

namespace vexa {

class Pool;

/// Ties a pooled node to the pool that made it.
class PoolItem final : public Component {
public:
    PoolItem(Node& node, Pool& pool) : Component(node), _pool(pool) {}

    /// Raised once for each use, just before the node goes back.
    Event<> Returning;

    bool IsInUse() const { return _use.has_value(); }

    /// Is destroyed when the node goes back, so what hangs on it (a tween, a `Ref`) cannot reach into the next use.
    /// There is none while the node is stored.
    const SceneObject* CurrentUse() const { return _use ? &*_use : nullptr; }

    /// Gives the node back, after giving the pooled nodes below it back to their own pools.
    void Store();

private:
    friend class Pool;

    Pool& _pool;
    std::optional<SceneObject> _use;
    bool _isReturning = false;
};

} // namespace vexa
