#include "client/toolkit/effects/VisualItemSpawner.h"

#include "core/GameLog.h"

namespace vexa {

VisualItem* VisualItemSpawner::SpawnItem(VisualItemType type, Vec2 position, float rotation, Node* parent) {
    if (const PoolTemplate* source = _loader.TryGetVisualItem(type)) return &Start(*source, position, rotation, parent);

    GameLog::Error("Failed to find VisualItemType: {}", NameOf(type));
    return nullptr;
}

VisualItem& VisualItemSpawner::Start(const PoolTemplate& source, Vec2 position, float rotation, Node* parent) {
    // The result is dereferenced unchecked, so a template's builder must put a `VisualItem` on the
    // node.
    VisualItem& item = *_pools.Get(source, position, rotation, parent).Get<VisualItem>();
    item.PlayEffect({});
    return item;
}

} // namespace vexa
