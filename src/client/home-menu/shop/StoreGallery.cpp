#include "client/home-menu/shop/StoreGallery.h"

#include "client/home-menu/HomeMenuContext.h"
#include "client/home-menu/navigation/MenuTransition.h"
#include "client/toolkit/Toolkit.h"
#include "client/toolkit/layout/UiKit.h"
#include "platform/engine/canvas/CanvasGroup.h"

#include <algorithm>

namespace vexa {

namespace {

/// Of its lower edge, from the top of the screen.
constexpr float AwningDownY = -132;
/// How much faster than the list it moves.
constexpr float AwningSpeed = 4;

Node& BuildAwning(Node& page, const Toolkit& kit) {
    Node& awning = AddRect(page, "Awning", Place::Around(Anchor::CenterTop, {}, {}));
    UiKit(kit).PatternPanel(awning, "Panel", Place::Inside(Anchor::CenterBottom, {}, {720, 180}),
                            GlobalColorIndex::Blue2);
    return awning;
}

} // namespace

StoreGallery::StoreGallery(Node& node, HomeMenuContext& menu)
    : GalleryDisplayBase(node, menu.Kit.TouchInput, CanvasStateOf(node)),
      _confirmation(CanvasStateOf(menu.Transition.ContentOf(PopUpCanvas::PurchaseConfirmation))),
      _awning(BuildAwning(node, menu.Kit)) {
    node.Add<CanvasGroup>().SetClips(true);
}

void StoreGallery::ResetOffsetLimits(float lowestPoint) {
    FitOffsetLimits(AdditionalTopOffset, lowestPoint, AdditionalBotOffset);
    ChangeOffset(Limits().Offset.Lower);
}

void StoreGallery::OnLateUpdate() {
    const float scrolled = CurrentOffset() - Limits().Offset.Lower;
    _awning.SetY(std::max(-AwningSpeed * scrolled, AwningDownY));
    if (GetNode().Children().back().get() != &_awning) _awning.BringToFront();
}

void StoreGallery::OnInputPress(Vec2 position, InputDirection direction) {
    if (!_confirmation.IsOn()) GalleryDisplayBase::OnInputPress(position, direction);
}

void StoreGallery::OnInputRelease(Vec2 position, float velocity, InputDirection direction) {
    GalleryDisplayBase::OnInputRelease(position, _confirmation.IsOn() ? 0 : velocity, direction);
}

} // namespace vexa
