/*
 * Builds the fixed node tree for the warning icon, the waiting banner and the failure panel under
 * one root with a canvas of its own, and hands back references to the parts that change later.
 * Nothing is hidden here: the caller has to switch off what should not show yet.
 */
#include "client/match-scene/overlays/ConnectionIssueLayout.h"

#include "client/toolkit/layout/UiKit.h"

namespace vexa {

ConnectionIssueLayout ConnectionIssueLayout::Build(Node& root, const Toolkit& kit) {
    const UiKit ui(kit);
    root.Add<Canvas>(CanvasOrder::PopUps);

    Graphic& warning =
        ui.Icon(root, "Wifi", Place::Inside(Anchor::LeftTop, {44, -UiKit::Margin}, {124, 124}), "icon_wifi");
    warning.SetColor(Colors::Yellow);

    // Over the upper half of the field, which stands still meanwhile, clear of the clock and of the hand.
    Node& waiting = ui.PatternPanel(root, "Waiting", Place::Center({0, WaitingY}, {540, 200})).GetNode();
    ui.Banner(waiting, "Title", Place::Around(Anchor::CenterTop, {0, -4}, {480, 100}), "Please wait",
              BannerColorIndex::Blue);
    // Empty until the caller knows why the server waits, as is the reason text further down.
    Label& waitingMessage = ui.Text(waiting, "Message", Place::Fill(28, 28, 28, 64), "", TextStyles::Body.Sized(26));

    RawImage& backdrop = Put<RawImage>(root, "Failure", Place::Fill(), Colors::Ink);
    // The panel is a child of the backdrop's node, so switching that one node shows or hides the
    // dark cover, the panel and all its texts together.
    Node& panel = ui.PatternPanel(backdrop.GetNode(), "Panel", Place::Center({0, 60}, {520, 440})).GetNode();
    ui.Banner(panel, "Message", Place::Around(Anchor::CenterTop, {0, -4}, {600, 124}), "Connection lost",
              BannerColorIndex::Red);
    ui.Icon(panel, "Icon", Place::Center({0, 76}, {150, 150}), "icon_wifi").SetColor(Colors::Red);

    Node& well = ui.Well(panel, "Well", Place::Center({0, -46}, {460, 64})).GetNode();
    Label& reason = ui.Text(well, "Reason", Place::Fill(16, 0, 16, 0), "", TextStyles::Normal.Colored(Colors::Yellow));
    ui.Text(panel, "CallToAction", Place::Center({0, -140}, {460, 90}),
            "Check your connection and restart the game to rejoin the match.", TextStyles::Body.Sized(26));

    return {warning, waiting, waitingMessage, backdrop, reason};
}

} // namespace vexa
