/*
 * Builds the confirmation pop-up: a showcase in the middle, and a cancel and a confirm button
 * below it. Three alternative pieces are stacked in the same showcase, and the display switches on
 * the one it needs. Each piece carries the panel height it wants, while the price sits inside the
 * confirm button.
 */
#include "client/home-menu/confirmation/PurchaseConfirmationLayout.h"

#include "client/home-menu/displays/PriceDisplay.h"
#include "client/home-menu/displays/TeamMemberCardDisplay.h"
#include "client/home-menu/rewards/Sunburst.h"
#include "platform/engine/canvas/CanvasGroup.h"

namespace vexa {
namespace {

constexpr float PanelWidth = 540;
constexpr float SideMargin = 32;
// Must cover the buttons' offset and height: 38 + 100 = 138, which leaves a gap of 18 under the
// showcase.
constexpr float ButtonRoom = 156;
constexpr float ButtonHeight = 100;

/// A well with turning rays in it, between the title and the buttons.
Node& BuildShowcase(Node& panel, const Toolkit& kit) {
    const Place place = Place::Fill(SideMargin, ButtonRoom, SideMargin, UiKit::PopUpTitleRoom);
    Node& well = UiKit(kit).Well(panel, "Showcase", place).GetNode();

    Node& window = AddRect(well, "Window", Place::Fill(6));
    // The rays are 560 across but the window only 540 - 2 * 32 - 2 * 6 = 464 wide, so without
    // clipping they would stick out 48 on each side.
    window.Add<CanvasGroup>().SetClips(true);
    Put<Sunburst>(window, "Sunburst", Place::Center({0, 20}, {560, 560}), kit, Colors::Purple.WithAlpha(0.55f));
    return well;
}

Label& BuildCaption(const UiKit& ui, Node& piece, std::string name, const TextStyle& style) {
    return ui.Text(piece, std::move(name), Place::Strip(StretchAnchor::BottomStretch, 14, 56, 20), {}, style);
}

PurchaseConfirmationDisplay_Small BuildSmall(const UiKit& ui, Node& showcase) {
    Node& root = AddRect(showcase, "Small");
    return {
        {root, 530},
        ui.Portrait(root, "Splash", Place::Center({0, 20}, {176, 176})),
        ui.Icon(root, "Image", Place::Center({0, 20}, {136, 136})),
        BuildCaption(ui, root, "Count", TextStyles::Title),
    };
}

PurchaseConfirmationDisplay_Large BuildLarge(const UiKit& ui, Node& showcase) {
    Node& root = AddRect(showcase, "Large");
    // The values are matched to the members by position. Count and Description have the same type,
    // so swapping them would still compile and put each text in the other's place.
    return {
        {root, 600},
        ui.Portrait(root, "Splash", Place::Center({-76, 26}, {220, 220})),
        InGamePreviewView::Build(root, {130, 10}, 1.2f),
        ui.Icon(root, "Image", Place::Center({-98, 0}, {230, 230})),
        ui.Text(root, "Count", Place::Center({146, 0}, {140, 80}), {}, TextStyles::Headline),
        ui.Text(root, "Description", Place::Center({}, {436, 56}), {}, TextStyles::Heading),
    };
}

PurchaseConfirmationDisplay_Upgrade BuildUpgrade(const Toolkit& kit, Node& showcase) {
    Node& root = AddRect(showcase, "Upgrade");
    // The card keeps its own size, and scaling the stand enlarges it together with everything in
    // it.
    Node& stand = AddRect(root, "Stand", Place::Center({0, 28}, {})).SetScale(1.55f);
    return {
        {root, 580},
        Put<TeamMemberCardDisplay>(stand, "Card", Place::Center({}, TeamMemberCardDisplay::Size), kit),
        BuildCaption(UiKit(kit), root, "Description", TextStyles::Title.Colored(Colors::Green)),
    };
}

} // namespace

PurchaseConfirmationLayout BuildPurchaseConfirmationLayout(Node& screen, const Toolkit& kit) {
    const UiKit ui(kit);
    // The height of 560 is only a start; it is replaced by the piece's own when something is
    // shown.
    const PopUpParts popUp = ui.PopUp(screen, "Panel", Place::Center({}, {PanelWidth, 560}));
    Node& showcase = BuildShowcase(popUp.Root, kit);
    // The showcase was added after the banner and would cover it where they overlap.
    popUp.Banner.Root.BringToFront();

    // The two buttons fill the panel's width: 540 less margins of 32, 116 and 344 leaves 16
    // between them.
    const Place left = Place::Inside(Anchor::LeftBottom, {SideMargin, 38}, {116, ButtonHeight});
    const Place right = Place::Inside(Anchor::RightBottom, {-SideMargin, 38}, {344, ButtonHeight});
    const ButtonParts cancel = ui.IconButton(popUp.Root, "Cancel", left, "icon_close", {}, GlobalColorIndex::Red);
    const ButtonParts confirm = ui.TextButton(popUp.Root, "Confirm", right, {}, GlobalColorIndex::Green);

    return {
        .PopUp = popUp,
        .Small = BuildSmall(ui, showcase),
        .Large = BuildLarge(ui, showcase),
        .Upgrade = BuildUpgrade(kit, showcase),
        .Cancel = cancel.Button,
        .Confirm = confirm.Button,
        .Price = Put<PriceDisplay>(confirm.Root, "Price", Place::Center({0, 6}, {300, 72}), kit,
                                   PriceDisplay::Backing::None),
    };
}

} // namespace vexa
