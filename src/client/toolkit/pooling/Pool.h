#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vexa {

class Node;
class PoolItem;

/// How to make one kind of pooled node. Templates of the same name share a pool.
struct PoolTemplate {
    std::string Name;
    /// Fills a new node, which already has its `PoolItem`.
    std::function<void(Node&)> Build;
};

/// Copies of one template. It makes one when it has none to spare, and never destroys any.
class Pool {
public:
    /// Stored copies wait below `collector`.
    Pool(PoolTemplate source, Node& collector) : _template(std::move(source)), _collector(collector) {}

    /// The copy that came back last, or a new one; it is active.
    Node& Get();

private:
    friend class PoolItem;

    PoolItem& MakeCopy();
    void Push(PoolItem& item);

    PoolTemplate _template;
    Node& _collector;
    std::vector<PoolItem*> _pooledItems;
};

} // namespace vexa
