/*
 * Finds or creates the pool for a template's name, then places a copy from it in the scene.
 */
#include "client/toolkit/pooling/PoolManager.h"

#include "platform/engine/scene/Node.h"

namespace vexa {

PoolManager::PoolManager(Node& sceneRoot) : _sceneRoot(sceneRoot), _holder(sceneRoot.AddChild("Pools")) {}

Node& PoolManager::Get(const PoolTemplate& source, Vec2 position, float rotation, Node* parent) {
    Node& node = FindPool(source).Get();
    node.SetParent(parent ? *parent : _sceneRoot);
    return node.SetPosition(position).SetRotation(rotation);
}

Pool& PoolManager::FindPool(const PoolTemplate& source) {
    const auto found = _pools.find(source.Name);
    if (found != _pools.end()) return found->second;
    // Each PoolItem keeps a reference to its pool, which stays valid because a std::map does not
    // move its elements as it grows.
    return _pools.try_emplace(source.Name, source, _holder.AddChild(source.Name + " pool")).first->second;
}

} // namespace vexa
