/*
 * Gives reward roads their back button, and on opening scrolls them to the player's progress.
 */
#include "client/home-menu/roads/RoadGallery.h"

#include "client/home-menu/HomeMenuContext.h"
#include "client/home-menu/roads/RoadLayout.h"
#include "client/toolkit/Toolkit.h"
#include "client/toolkit/animations/CardJumpAnimationBroadcaster.h"

#include <algorithm>
#include <cmath>

namespace vexa {

RoadGallery::RoadGallery(Node& list, HomeMenuContext& menu, const RoadFrame& frame)
    : GalleryDisplayBase(list, menu.Kit.TouchInput, CanvasStateOf(list), false),
      _menu(menu),
      _jumps(list.Add<CardJumpAnimationBroadcaster>(CanvasStateOf(list))) {
    Listen(frame.Back.Clicked, [this] { _menu.Navigation.BackTransitionProxy(); });
}

int RoadGallery::StepsInView(float stepHeight) const {
    // Rounds up, so that a step partly in view counts: a height of 1000 with steps of 300 gives 4.
    return static_cast<int>(std::ceil(Limits().Height / stepHeight));
}

void RoadGallery::ManualEnable() {
    GalleryDisplayBase::ManualEnable();

    const float target = std::clamp(ShowProgress(), Limits().Offset.Lower, Limits().Offset.Upper);
    // No target is stored before the first opening, so that one slides too. Later ones leave the
    // scroll alone unless the target has changed.
    if (std::exchange(_targetOffset, target) != target) SlideToOffset(target);
}

} // namespace vexa
