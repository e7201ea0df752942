/*
 * Builds the fixed frame of the add-on panel: the pop-up itself, and the header, three tabs and
 * back button that slide behind it. The pop-up is built first because the header takes over its
 * banner, and is moved into the frame last to cover the rest. Tabs and back button get no offsets
 * here, as PanelButtonManager positions them.
 */
#include "client/home-menu/panels/PanelAddonLayout.h"

namespace vexa {
namespace {

using Buttons = PanelButtonLayout;

/// The shortest screen.
constexpr Vec2 FrameSize(640, 1138);
constexpr Vec2 PanelSize(600, 778);
// In the 1138 high frame this puts the panel's top edge 236 below the frame's top. A tab at the
// hidden offset of -310 spans 265 to 355 below that top, wholly behind the panel. At -200 it spans
// 155 to 245, so its lowest 9 stay covered. Check those offsets when changing the sizes.
constexpr float PanelMiddle = -56;

/// The title's ribbon, and below it the board that the tabs stand on.
Node& BuildHeader(const UiKit& ui, Node& frame, Node& banner) {
    Node& header = AddRect(frame, "Header", Place::Around(Anchor::CenterTop, {0, Buttons::HeaderOffset}, {}));
    ui.Panel(header, "Board", Place::Inside(Anchor::CenterTop, {}, {PanelSize.x, 220})).SetDarkenState(true);

    const Place ribbon = Place::Center({}, banner.Size());
    // The banner becomes a child of the header, so that moving the header carries ribbon and board
    // together.
    ribbon.ApplyTo(banner).SetParent(header);
    return header;
}

ButtonParts BuildTab(const UiKit& ui, Node& frame, std::string name) {
    const Place place = Place::Around(Anchor::CenterTop, {}, {Buttons::TopButtonWidth, Buttons::ButtonHeight});
    const ButtonParts tab = ui.TextButton(frame, std::move(name), place, "");
    tab.Caption.SetFontSize(31);
    return tab;
}

ButtonBase& BuildBackButton(const UiKit& ui, Node& frame) {
    const Place place = Place::Around(Anchor::CenterBottom, {}, {Buttons::BackButtonWidth, Buttons::ButtonHeight});
    Node& back = ui.PatternPanel(frame, "Back", place, GlobalColorIndex::Blue1).GetNode();
    ui.Icon(back, "Icon", Place::Center({-62, 5}, {54, 54}), "icon_back");
    ui.Text(back, "Caption", Place::Center({26, 6}, {120, 50}), "Back", TextStyles::Heading.Sized(38));
    return ui.MakeButton(back);
}

} // namespace

Node& PanelAddonLayout::AddContent(std::string name) const {
    // The margins leave 600 - 28 - 28 = 544 across and 778 - 40 - 38 = 700 down.
    return AddRect(PopUp.Root, std::move(name), Place::Fill(28, 40, 28, 38));
}

PanelAddonLayout BuildPanelAddonLayout(Node& screen, const Toolkit& kit) {
    const UiKit ui(kit);
    const PopUpParts popUp = ui.PopUp(screen, "Panel", Place::Center({0, PanelMiddle}, PanelSize));

    // The panel comes last, so that the rest can hide behind it.
    Node& frame = AddRect(screen, "Frame", Place::Center({}, FrameSize));
    Node& header = BuildHeader(ui, frame, popUp.Banner.Root);
    const std::array tabs{BuildTab(ui, frame, "Tab0"), BuildTab(ui, frame, "Tab1"), BuildTab(ui, frame, "Tab2")};
    ButtonBase& back = BuildBackButton(ui, frame);
    popUp.Root.SetParent(frame);

    return {frame, popUp, {tabs, back, header}};
}

} // namespace vexa
