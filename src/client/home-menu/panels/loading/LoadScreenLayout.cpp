/*
 * Builds a shade over the whole screen, with a captioned plate and a spinner at its center.
 */
#include "client/home-menu/panels/loading/LoadScreenLayout.h"

#include "client/toolkit/animations/DarkShadePopup.h"

namespace vexa {

LoadScreenLayout BuildLoadScreenLayout(Node& screen, const Toolkit& kit) {
    const UiKit ui(kit);
    // Starts in the popup's own color, since LoadScreenDisplay hands this image to a
    // DarkShadePopup.
    auto& shade = Put<RawImage>(screen, "Shade", Place::Fill(), DarkShadePopup::ShadeColor);

    Node& plate = ui.Panel(screen, "Plate", Place::Center({}, {260, 240})).GetNode();
    ui.Text(plate, "Caption", Place::Center({0, -62}, {220, 40}), "Loading...");
    return {shade, ui.Icon(plate, "Spinner", Place::Center({0, 28}, {116, 116}), "icon_loading").GetNode()};
}

} // namespace vexa
