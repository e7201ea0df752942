/*
 * Serves skeletons from a small list searched by address, loading on a miss and dropping one entry
 * when the list is full.
 */
#include "client/toolkit/catalogues/SkeletonLoader.h"

#include "platform/engine/assets/AssetLoader.h"
#include "platform/engine/skeleton/SkeletonData.h"

#include <algorithm>

namespace vexa {

std::shared_ptr<const SkeletonData> SkeletonHolder::GetSkeleton(std::string_view name) {
    for (SkeletonAsset& held : _skeletons) {
        if (held.Data->Address != name) continue;

        held.LastRetrieved = ++_retrievals;
        return held.Data;
    }

    // Loads before evicting, so a load that throws leaves the list as it was.
    std::shared_ptr<const SkeletonData> loaded = _assets.LoadSkeleton(name);
    // min_element returns the first of equal entries: with LastRetrieved at 3, 0, 0 the second
    // entry goes.
    if (_skeletons.size() >= _max)
        _skeletons.erase(std::ranges::min_element(_skeletons, {}, &SkeletonAsset::LastRetrieved));
    _skeletons.push_back({loaded});
    return loaded;
}

} // namespace vexa
