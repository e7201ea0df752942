#pragma once

#include "client/toolkit/gallery/GalleryDisplayBase.h"

namespace vexa {

struct HomeMenuContext;

/// A page of offers that scrolls between the two bars, and holds still behind the purchase confirmation.
class StoreGallery : public GalleryDisplayBase {
protected:
    StoreGallery(Node& node, HomeMenuContext& menu);

    /// Call it once the rows are in.
    void ResetOffsetLimits(float lowestPoint);

private:
    void OnLateUpdate() override;
    void OnInputPress(Vec2 position, InputDirection direction) override;
    void OnInputRelease(Vec2 position, float velocity, InputDirection direction) override;

    const CanvasStateBroadcaster& _confirmation;
    /// Comes down behind the upper bar as the offers scroll under it.
    Node& _awning;
};

} // namespace vexa
