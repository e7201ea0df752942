#include "client/toolkit/pooling/PoolItem.h"

#include "client/toolkit/pooling/Pool.h"
#include "core/GameLog.h"
#include "platform/engine/scene/Node.h"

namespace vexa {
namespace {

void StorePooledBelow(Node& node) {
    // Backwards and by index, because storing a child takes it out of the list.
    for (size_t i = node.Children().size(); i-- > 0;) {
        if (i >= node.Children().size()) continue;

        Node& child = *node.Children()[i];
        if (auto* item = child.Get<PoolItem>()) {
            item->Store();
        } else {
            StorePooledBelow(child);
        }
    }
}

} // namespace

void PoolItem::Store() {
    // Cleaning up completes animations, and some of those end by storing.
    if (_isReturning || IsDestroyed()) return;
    if (!IsInUse()) return GameLog::Warning("Item with name: {} is already in the pool. Returning", GetNode().Name());

    _isReturning = true;
    Returning.Raise();
    StorePooledBelow(GetNode());
    _use.reset();
    _isReturning = false;

    _pool.Push(*this);
}

} // namespace vexa
