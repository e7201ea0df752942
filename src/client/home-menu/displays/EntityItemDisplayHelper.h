#pragma once

#include "client/home-menu/displays/NonTravelerCardAnimator.h"
#include "client/toolkit/renderers/ImageRenderer.h"
#include "platform/engine/skeleton/SkeletonGraphic.h"
#include "shared/records/EIT.h"

namespace vexa {

struct Toolkit;

/// A card at full size: its animated figure with a shadow, or a floating picture if it has none.
/// It fills about 570 units each way around the root, which is there to be moved and scaled.
struct MainEntityView {
    /// Where a figure's feet are.
    static constexpr float FeetY = -270;

    static MainEntityView Build(Node& parent, Vec2 position = {}, float scale = 1);

    void Hide() const;

    Node& Root;
    SkeletonGraphic& Shadow;
    SkeletonGraphic& Main;
    SplashRenderer& Card;
    NonTravelerCardAnimator& CardAnimator;
};

/// A card as it looks in a match; a spell has nothing to show.
/// It fills about 180 units each way around the root, which is there to be moved and scaled.
struct InGamePreviewView {
    static InGamePreviewView Build(Node& parent, Vec2 position = {}, float scale = 1);

    void Hide() const;

    Node& Root;
    SkeletonGraphic& Skeleton;
    ImageRenderer& BaseImage;
    ImageRenderer& SymbolImage;
};

namespace EntityItemDisplayHelper {

void SetMainDisplay(Toolkit& kit, EIT eit, int skin, const MainEntityView& view);
void SetInGamePreviewDisplay(Toolkit& kit, EIT eit, int skin, const InGamePreviewView& view);

} // namespace EntityItemDisplayHelper

} // namespace vexa
