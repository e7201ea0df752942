/*
 * Takes over the atlas and skins of a baked skeleton and finds a skin by its name.
 */
#include "platform/engine/skeleton/SkeletonData.h"

#include "platform/engine/assets/AssetError.h"

#include <fmt/core.h>

#include <algorithm>

namespace vexa {

SkeletonData::SkeletonData(std::string address, BakedSkeleton baked)
    : Address(std::move(address)), Atlas(std::move(baked.Atlas)), Skins(std::move(baked.Skins)) {}

// The first match wins. The reference points into `Skins`, so it must not outlive this object.
const SkeletonSkin& SkeletonData::SkinNamed(std::string_view name) const {
    const auto found = std::ranges::find(Skins, name, &SkeletonSkin::Name);
    if (found == Skins.end()) throw AssetError(fmt::format("The skeleton {} has no skin \"{}\"", Address, name));
    return *found;
}

} // namespace vexa
