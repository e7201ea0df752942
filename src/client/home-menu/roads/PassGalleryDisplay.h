#pragma once

#include "client/home-menu/roads/PassItemDisplay.h"
#include "client/home-menu/roads/RoadGallery.h"
#include "client/toolkit/gallery/GalleryElementGroup.h"

namespace vexa {

/// The season's pass road, with a bar across it where the player's points end.
class PassGalleryDisplay final : public RoadGallery {
public:
    /// Lays the screen out, and goes on its list.
    static PassGalleryDisplay& Build(Node& screen, HomeMenuContext& menu);

    PassGalleryDisplay(Node& list, HomeMenuContext& menu, const PassRoadLayout& layout);

    void ChangeOffset(float offset) override;

private:
    float ShowProgress() override;

    PassRoadLayout _layout;
    GalleryElementGroup<PassItemElementRep, PassItemDisplay> _passElementGroup;
    float _limitBarBaseOffset = 0;
};

} // namespace vexa
