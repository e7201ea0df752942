#pragma once

#include "client/toolkit/pooling/Pool.h"
#include "platform/engine/scene/Vec.h"

#include <map>

namespace vexa {

/// A pool for every template that has been asked for.
class PoolManager {
public:
    /// `sceneRoot` is where nodes without a parent go.
    explicit PoolManager(Node& sceneRoot);

    /// An active copy of the template, placed within `parent`, or in the world if there is none.
    Node& Get(const PoolTemplate& source, Vec2 position = {}, float rotation = 0, Node* parent = nullptr);

    Pool& FindPool(const PoolTemplate& source);

private:
    Node& _sceneRoot;
    Node& _holder;
    std::map<std::string, Pool> _pools;
};

} // namespace vexa
