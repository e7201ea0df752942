/*
 * Looks up the pictures and skeletons that a skin names. A skin holds addresses only, so each call
 * asks the toolkit's catalogues and loaders anew, and a sprite comes back as a reference into what
 * the toolkit keeps.
 */
#include "client/toolkit/display/SkinData.h"

#include "client/toolkit/Toolkit.h"

namespace vexa {

std::shared_ptr<const SkeletonData> MiniSkeletonPreview::MiniSkeletonAsset(Toolkit& toolkit) const {
    return toolkit.SkeletonLoader.GetMiniSkeleton(SkeletonAddress);
}

const Sprite& SingleImagePreview::SpriteAsset(const Toolkit& toolkit) const {
    return toolkit.InGameSprites.GetSprite(SpriteAddress);
}

DoubleImagePreview DoubleImagePreview::CrystalPreview(std::string spriteAddress, std::string secondarySpriteAddress) {
    // The image keeps its full size and the symbol on it is drawn at half size.
    return {std::move(spriteAddress), std::move(secondarySpriteAddress), 1, 0.5f};
}

const Sprite& DoubleImagePreview::SpriteAsset(const Toolkit& toolkit) const {
    return toolkit.InGameSprites.GetSprite(SpriteAddress);
}

const Sprite& DoubleImagePreview::SecondarySprite(const Toolkit& toolkit) const {
    return toolkit.InGameSprites.GetSprite(SecondarySpriteAddress);
}

const Sprite& SkinData::HeadshotSprite(const Toolkit& toolkit) const {
    return HeadshotAddress ? toolkit.Headshots.GetEntitySprite(*HeadshotAddress) : toolkit.Headshots.Empty();
}

// Only the address has a fallback. `FullSkeletonData` itself stays empty, so check
// `HasFullSkeleton` before reading its offset or scale.
std::shared_ptr<const SkeletonData> SkinData::FullSkeletonAsset(Toolkit& toolkit) const {
    return toolkit.SkeletonLoader.GetFullSkeleton(FullSkeletonData ? FullSkeletonData->SkeletonAddress
                                                                   : "Skel_Full_Yurra_Default");
}

} // namespace vexa
