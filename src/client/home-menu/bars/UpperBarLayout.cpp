/*
 * Lays out the row at the top of the screen as three slots, one for the player and two for
 * counters. Each slot is given by its left and right edges, and its contents are placed relative
 * to it.
 */
#include "client/home-menu/bars/UpperBarLayout.h"

namespace vexa {
namespace {

constexpr float RowHeight = 80;

// Turns edges into a middle and a width: 288 and 464 give a slot centred on 376 and 176 wide.
Node& AddSlot(Node& bar, std::string name, float left, float right) {
    const Vec2 middle((left + right) / 2, UpperBarLayout::RestingY);
    return AddRect(bar, std::move(name), Place::Around(Anchor::LeftTop, middle, {right - left, RowHeight}));
}

// The icon is centred 30 from the left and 68 wide, so it overhangs the slot by 4 and ends at 64,
// just where the amount's area begins.
CurrencyPanelLayout BuildCounter(const UiKit& ui, Node& slot, std::string_view icon) {
    Put<SplashRenderer>(slot, "Pill", Place::Fill(14, 10, 0, 10), GlobalColorIndex::Default1, CardShapes::Pill);
    return {
        .Root = slot,
        .Button = ui.MakeButton(slot),
        .Icon = ui.Icon(slot, "Icon", Place::Around(Anchor::LeftMiddle, {30, 0}, {68, 68}), icon).GetNode(),
        .Amount =
            ui.Text(slot, "Amount", Place::Fill(64, 16, 18, 14), "", TextStyles::Normal.Aligned(TextAlign::Right)),
    };
}

} // namespace

UpperBarLayout BuildUpperBarLayout(Node& bar, const Toolkit& kit) {
    const UiKit ui(kit);
    Node& player = AddSlot(bar, "Player", 20, 280);
    ui.Panel(player, "Plate", Place::Fill(30, 4, 0, 8));

    return {
        .PlayerInfo = player,
        .PlayerInfoButton = ui.MakeButton(player),
        .ProfilePicture = ui.Portrait(player, "Picture", Place::Inside(Anchor::LeftMiddle, {}, {78, 78})),
        .DisplayName = ui.Text(player, "Name", Place::Fill(84, 16, 12, 14), "", TextStyles::Normal.Sized(25)),
        .Coins = BuildCounter(ui, AddSlot(bar, "Coins", 288, 464), "coin"),
        .Gems = BuildCounter(ui, AddSlot(bar, "Gems", 470, 620), "gem"),
    };
}

} // namespace vexa
