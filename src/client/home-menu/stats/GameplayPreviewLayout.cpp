/*
 * Builds the preview window outward from the fixed picture size, so that the picture keeps that
 * size whatever the borders are.
 */
#include "client/home-menu/stats/GameplayPreviewLayout.h"

namespace vexa {
namespace {

constexpr float Border = 22;
constexpr float InkWidth = 4;
constexpr float CloseRoom = 124;

} // namespace

GameplayPreviewLayout BuildGameplayPreviewLayout(Node& screen, const Toolkit& kit) {
    const UiKit ui(kit);
    // The width is 478 + 2 * 22 = 522. The frame's insets below take away the same amounts, so
    // both must change together.
    const Vec2 size = GameplayPreviewLayout::PictureSize + Vec2(2 * Border, UiKit::PopUpTitleRoom + CloseRoom);
    const PopUpParts popUp = ui.PopUp(screen, "Window", Place::Center({0, -16}, size));

    const Place place = Place::Fill(Border, CloseRoom, Border, UiKit::PopUpTitleRoom);
    Node& frame = AddRect(popUp.Root, "Frame", place);
    // The negative inset makes this 4 units larger than the picture on each side; made first, it
    // shows as an outline.
    Put<RawImage>(frame, "Ink", Place::Fill(-InkWidth), Colors::Ink);

    // The button ends 28 + 80 = 108 above the window's bottom, 16 short of the picture.
    const Place close = Place::Inside(Anchor::CenterBottom, {0, 28}, {240, 80});
    return {
        .PopUp = popUp,
        .Picture = Put<RawImage>(frame, "Picture", Place::Fill()),
        .Close = ui.TextButton(popUp.Root, "Close", close, "Close", GlobalColorIndex::Red).Button,
    };
}

} // namespace vexa
