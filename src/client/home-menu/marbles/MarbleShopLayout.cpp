/*
 * Builds a marble's poster: a panel that takes touches, two figures, the marble with its name, and
 * three buttons. Only the nodes are made here; the display that receives the references decides
 * what they show.
 */
#include "client/home-menu/marbles/MarbleShopLayout.h"

#include "client/home-menu/displays/PriceDisplay.h"
#include "client/toolkit/Toolkit.h"
#include "client/toolkit/renderers/MarbleShopPanelRenderer.h"

namespace vexa {
namespace {

PurchaseButtonComponents BuildButton(Node& poster, const Toolkit& kit, std::string name, float x,
                                     GlobalColorIndex color) {
    const UiKit ui(kit);
    // `x` is the button's centre, measured from the poster's right edge. The places are 150 apart
    // and a button is 146 wide, which leaves 4 between neighbours.
    const ButtonParts button =
        ui.TextButton(poster, std::move(name), Place::Around(Anchor::RightBottom, {x, 60}, {146, 90}), {}, color);
    return {
        button.Root,
        button.Button,
        ui.Text(button.Root, "Title", Place::Center({0, 21}, {126, 28}), {}, TextStyles::Small),
        Put<PriceDisplay>(button.Root, "Price", Place::Center({0, -10}, {128, 44}), kit, PriceDisplay::Backing::None),
    };
}

} // namespace

MarbleShopLayout BuildMarbleShopLayout(Node& poster, const Toolkit& kit) {
    const UiKit ui(kit);
    auto& splash = Put<MarbleShopPanelRenderer>(poster, "Splash", Place::Fill());
    constexpr TextStyle NameStyle = TextStyles::Title.Sized(38).Aligned(TextAlign::Left).Fitted(TextFit::Wrap);

    // A braced list is evaluated from first to last, so this is also the order in which the nodes
    // are made. The figures come before the buttons to stand behind them, and `Partner` before
    // `Star` to stand behind it.
    return {
        .Splash = splash,
        .PanelButton = splash.GetNode().Add<ButtonBase>(kit.TouchInput),
        .Partner = MainEntityView::Build(poster, {4, 6}, 0.44f),
        .Star = MainEntityView::Build(poster, {148, 6}, 0.48f),
        .Marble = ui.Icon(poster, "Marble", Place::Around(Anchor::LeftBottom, {82, 118}, {124, 124})),
        .Name = ui.Text(poster, "Name", Place::Inside(Anchor::LeftTop, {26, -14}, {200, 104}), {}, NameStyle),
        .Crush = BuildButton(poster, kit, "CrushStock", MarbleShopLayout::LeftButtonX, GlobalColorIndex::Yellow),
        .Single = BuildButton(poster, kit, "Single", MarbleShopLayout::MiddleButtonX, GlobalColorIndex::Green),
        .Multi = BuildButton(poster, kit, "Multi", MarbleShopLayout::RightButtonX, GlobalColorIndex::Green),
    };
}

} // namespace vexa
