/*
 * Scrolls a clipped page of rows and ignores the player while the menu transition is not accepting
 * input. A derived gallery adds its rows, then calls ResetOffsetLimits, because both the starting
 * offset and the bar's backing are measured from the lower limit.
 */
#include "client/home-menu/shop/StoreGallery.h"

#include "client/home-menu/HomeMenuContext.h"
#include "client/home-menu/navigation/MenuTransition.h"
#include "client/toolkit/Toolkit.h"
#include "platform/engine/canvas/CanvasGroup.h"

namespace vexa {

StoreGallery::StoreGallery(Node& node, HomeMenuContext& menu)
    : GalleryDisplayBase(node, menu.Kit.TouchInput, CanvasStateOf(node)),
      _transition(menu.Transition),
      _rows(AddRect(node, "Rows")),
      _barBacking(node) {
    node.Add<CanvasGroup>().SetClips(true);
}

void StoreGallery::ResetOffsetLimits(float lowestPoint) {
    FitOffsetLimits(AdditionalTopOffset, lowestPoint, AdditionalBotOffset);
    // Starts the page at its lower limit. The call is virtual, so a derived gallery's override
    // runs as well.
    ChangeOffset(Limits().Offset.Lower);
}

void StoreGallery::ChangeOffset(float offset) {
    GalleryDisplayBase::ChangeOffset(offset);
    _barBacking.SetScrolled(offset - Limits().Offset.Lower);
}

void StoreGallery::OnInputPress(Vec2 position, InputDirection direction) {
    if (_transition.IsAcceptingInput()) GalleryDisplayBase::OnInputPress(position, direction);
}

void StoreGallery::OnInputRelease(Vec2 position, float velocity, InputDirection direction) {
    // A release is passed on even when input is refused, so that a press begun earlier still ends;
    // zero velocity keeps the page from gliding on.
    GalleryDisplayBase::OnInputRelease(position, _transition.IsAcceptingInput() ? velocity : 0, direction);
}

} // namespace vexa
