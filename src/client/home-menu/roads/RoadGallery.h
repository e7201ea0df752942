#pragma once

#include "client/toolkit/gallery/GalleryDisplayBase.h"

#include <optional>

namespace vexa {

class CardJumpAnimationBroadcaster;
struct HomeMenuContext;
struct RoadFrame;

/// A road of rewards. It catches up with the player whenever it opens, and slides to their step if that is new.
class RoadGallery : public GalleryDisplayBase {
protected:
    RoadGallery(Node& list, HomeMenuContext& menu, const RoadFrame& frame);

    /// How many steps of that height the list shows at once.
    int StepsInView(float stepHeight) const;

    /// Shows how far the player has come, and gives the offset from which that is best seen.
    virtual float ShowProgress() = 0;

    HomeMenuContext& _menu;
    const CardJumpAnimationBroadcaster& _jumps;

private:
    void ManualEnable() override;

    std::optional<float> _targetOffset;
};

} // namespace vexa
