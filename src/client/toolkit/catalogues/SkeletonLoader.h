#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace vexa {

class AssetLoader;
struct SkeletonData;

/// Keeps a few skeletons loaded. One that it lets go of lives on for as long as something shows it.
class SkeletonHolder {
public:
    SkeletonHolder(AssetLoader& assets, size_t max) : _assets(assets), _max(max) {}

    /// To make room, those that were asked for only once go first, oldest first; then the least recently used.
    std::shared_ptr<const SkeletonData> GetSkeleton(std::string_view name);

private:
    struct SkeletonAsset {
        std::shared_ptr<const SkeletonData> Data;
        uint64_t LastRetrieved = 0;
    };

    AssetLoader& _assets;
    size_t _max;
    std::vector<SkeletonAsset> _skeletons;
    uint64_t _retrievals = 0;
};

/// The menu's full-size skeletons and the match's small ones, by address.
class SkeletonLoader {
public:
    explicit SkeletonLoader(AssetLoader& assets) : _full(assets, MaxFull), _mini(assets, MaxMini) {}

    std::shared_ptr<const SkeletonData> GetFullSkeleton(std::string_view name) { return _full.GetSkeleton(name); }
    std::shared_ptr<const SkeletonData> GetMiniSkeleton(std::string_view name) { return _mini.GetSkeleton(name); }

private:
    static constexpr size_t MaxFull = 10;
    static constexpr size_t MaxMini = 2;

    SkeletonHolder _full;
    SkeletonHolder _mini;
};

} // namespace vexa
