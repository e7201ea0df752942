#pragma once

#include "platform/engine/scene/Vec.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace vexa {

struct SkeletonData;
struct Sprite;
struct Toolkit;

/// A traveler's large figure in the menus.
struct FullSkeletonData {
    std::string SkeletonAddress;
    Vec2 Offset{};
    float Scale = 1;
    Vec2 ShadowOffset{30, 30};
    std::string SkeletonSkinName = "default";
};

struct MiniSkeletonPreview {
    std::shared_ptr<const SkeletonData> MiniSkeletonAsset(Toolkit& toolkit) const;

    std::string SkeletonAddress;
    std::string SkeletonSkinName;
    float Scale = 1;
};

struct SingleImagePreview {
    const Sprite& SpriteAsset(const Toolkit& toolkit) const;

    std::string SpriteAddress;
    float Scale = 1;
};

/// An image with a symbol on it.
struct DoubleImagePreview {
    static DoubleImagePreview CrystalPreview(std::string spriteAddress, std::string secondarySpriteAddress);

    const Sprite& SpriteAsset(const Toolkit& toolkit) const;
    const Sprite& SecondarySprite(const Toolkit& toolkit) const;

    std::string SpriteAddress;
    std::string SecondarySpriteAddress;
    float Scale = 1;
    float SecondaryScale = 1;
};

/// How a card looks in a match, if it has a body to show.
using PreviewData = std::variant<std::monostate, MiniSkeletonPreview, SingleImagePreview, DoubleImagePreview>;

/// One look of a card.
struct SkinData {
    static SkinData Empty() { return {.SkinName = "EmptySkin"}; }

    /// The empty headshot if it has none.
    const Sprite& HeadshotSprite(const Toolkit& toolkit) const;

    bool HasFullSkeleton() const { return FullSkeletonData.has_value(); }

    /// Yurra's if it has none.
    std::shared_ptr<const SkeletonData> FullSkeletonAsset(Toolkit& toolkit) const;

    std::string SkinName;
    std::optional<std::string> HeadshotAddress;
    std::optional<vexa::FullSkeletonData> FullSkeletonData;
    vexa::PreviewData PreviewData;
};

} // namespace vexa
