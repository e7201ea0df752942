#pragma once

#include "client/home-menu/bars/UpperBarBacking.h"
#include "client/toolkit/gallery/GalleryDisplayBase.h"

namespace vexa {

class MenuTransition;
struct HomeMenuContext;

/// A page of offers that scrolls between the two bars, and holds still behind a pop-up.
class StoreGallery : public GalleryDisplayBase {
public:
    void ChangeOffset(float offset) override;

protected:
    StoreGallery(Node& node, HomeMenuContext& menu);

    /// The parent of the rows.
    Node& Rows() const { return _rows; }

    /// Call it once the rows are in.
    void ResetOffsetLimits(float lowestPoint);

private:
    void OnInputPress(Vec2 position, InputDirection direction) override;
    void OnInputRelease(Vec2 position, float velocity, InputDirection direction) override;

    const MenuTransition& _transition;
    Node& _rows;
    UpperBarBacking _barBacking;
};

} // namespace vexa
