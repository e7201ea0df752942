#pragma once

#include "client/toolkit/effects/EffectTemplate.h"
#include "client/toolkit/effects/VisualItemType.h"
#include "client/toolkit/pooling/Pool.h"

#include <deque>
#include <map>

namespace vexa {

class AssetLoader;

/// Reads each effect's template when it is first wanted, and keeps it. docs/effects.md describes the files.
class VisualItemLoader {
public:
    VisualItemLoader(AssetLoader& assets, const InGameSprites& sprites, SkeletonLoader& skeletons)
        : _assets(assets), _blank{sprites, skeletons} {}

    /// None if the type has no file, or a damaged one.
    const PoolTemplate* TryGetVisualItem(VisualItemType type);

    const EffectTemplate& Blank() const { return _blank; }

private:
    PoolTemplate Load(std::string address);

    AssetLoader& _assets;
    EffectTemplate _blank;
    std::deque<EffectTemplate> _looks;
    std::map<VisualItemType, PoolTemplate> _visualItems;
};

} // namespace vexa
