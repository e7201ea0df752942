#pragma once

#include "platform/engine/assets/SpriteAtlas.h"
#include "platform/engine/skeleton/SkeletonSkin.h"

namespace vexa {

/// A loaded skeleton: its skins and the drawings of their parts.
struct SkeletonData {
    SkeletonData(std::string address, BakedSkeleton baked);

    /// Throws an `AssetError` if there is none of that name.
    const SkeletonSkin& SkinNamed(std::string_view name) const;

    std::string Address;
    SpriteAtlas Atlas;
    std::vector<SkeletonSkin> Skins;
};

} // namespace vexa
