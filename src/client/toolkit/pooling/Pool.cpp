/*
 * Hands out stored copies of a template, last in first out, and builds one when the store is
 * empty.
 */
#include "client/toolkit/pooling/Pool.h"

#include "client/toolkit/pooling/PoolItem.h"
#include "platform/engine/scene/Node.h"

namespace vexa {

Node& Pool::Get() {
    if (_pooledItems.empty()) Push(MakeCopy());

    PoolItem& item = *_pooledItems.back();
    _pooledItems.pop_back();
    item._use.emplace();
    return item.GetNode().SetActive(true);
}

PoolItem& Pool::MakeCopy() {
    Node& node = _collector.AddChild(_template.Name).SetActive(false);
    auto& item = node.Add<PoolItem>(*this);
    _template.Build(node);
    return item;
}

void Pool::Push(PoolItem& item) {
    // Undoes a scale left by the last use; position and rotation are not reset here.
    item.GetNode().SetActive(false).SetScale(1).SetParent(_collector);
    _pooledItems.push_back(&item);
}

} // namespace vexa
