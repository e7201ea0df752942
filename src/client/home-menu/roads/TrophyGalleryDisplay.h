#pragma once

#include "client/home-menu/roads/RoadGallery.h"
#include "client/home-menu/roads/TrophyItemDisplay.h"
#include "client/toolkit/gallery/FullScreenGauge.h"
#include "client/toolkit/gallery/GalleryElementGroup.h"

namespace vexa {

/// The trophy road, beside a gauge of the player's present and highest trophies.
class TrophyGalleryDisplay final : public RoadGallery {
public:
    /// Lays the screen out, and goes on its list.
    static TrophyGalleryDisplay& Build(Node& screen, HomeMenuContext& menu);

    TrophyGalleryDisplay(Node& list, HomeMenuContext& menu, const TrophyRoadLayout& layout);

    void ChangeOffset(float offset) override;

private:
    float ShowProgress() override;

    TrophyRoadLayout _layout;
    GalleryElementGroup<TrophyItemElementRep, TrophyItemDisplay> _trophyElementGroup;
    FullScreenGauge _currentTrophyGauge;
    FullScreenGauge _highestTrophyGauge;
};

} // namespace vexa
