/*
 * Builds a history row with two coloured sides of equal size, each with a heading strip above its
 * team. The result and the watch button stand above the sides, and "VS" in the middle. Texts that
 * depend on the match start empty, for MatchElementDisplay to fill.
 */
#include "client/home-menu/panels/history/MatchElementLayout.h"

namespace vexa {
namespace {

constexpr TextStyle NameStyle = TextStyles::Small.Sized(22).Aligned(TextAlign::Left);

Node& AddSide(const UiKit& ui, Node& row, std::string name, Anchor corner, float x, GlobalColorIndex color) {
    auto& side = ui.Panel(row, std::move(name), Place::Inside(corner, {x, 22}, {246, 168}), color);
    side.SetSDF(CardShapes::Flat);
    return side.GetNode();
}

// A heading covers 9 to 41 below the top of its side, which keeps it clear of the seats that begin
// at 46. On the enemy's side, 246 wide, the name ends at 148, the cup spans 150 to 180 and the
// trophies 182 to 236, so widening one means moving the next.
Place Heading(float left, float width) {
    return Place::Inside(Anchor::LeftTop, {left, -9}, {width, 32});
}

} // namespace

MatchElementLayout BuildMatchElementLayout(Node& row, const Toolkit& kit) {
    const UiKit ui(kit);
    Put<SplashRenderer>(row, "Panel", Place::Fill(), GlobalColorIndex::Default1, CardShapes::StandardNoGlare);

    Node& player = AddSide(ui, row, "Player", Anchor::LeftBottom, 14, GlobalColorIndex::Blue1);
    Node& enemy = AddSide(ui, row, "Enemy", Anchor::RightBottom, -14, GlobalColorIndex::Red);
    ui.Icon(enemy, "Cup", Heading(150, 30), "rank_trophy");
    ui.Text(row, "Versus", Place::Center({0, -50}, {50, 36}), "VS", TextStyles::Normal.Colored(Colors::Yellow));

    const Place watch = Place::Inside(Anchor::RightTop, {-14, -13}, {170, 68});
    // Within a side of 246 by 168 this leaves 224 by 111 for the seats.
    const Place seats = Place::Fill(11, 11, 11, 46);
    return {
        .Result = ui.Text(row, "Result", Place::Inside(Anchor::LeftTop, {22, -16}, {300, 56}), "",
                          TextStyles::Title.Aligned(TextAlign::Left)),
        .Watch = ui.IconButton(row, "Watch", watch, "icon_play", "Watch", GlobalColorIndex::Yellow).Button,
        .PlayerName = ui.Text(player, "Name", Heading(14, 218), "", NameStyle),
        .PlayerTeam = TeamSeats(player, "Team", seats, 3, kit),
        .EnemyName = ui.Text(enemy, "Name", Heading(14, 134), "", NameStyle),
        .EnemyTrophies = ui.Text(enemy, "Trophies", Heading(182, 54), "", NameStyle.Colored(Colors::Yellow)),
        .EnemyTeam = TeamSeats(enemy, "Team", seats, 3, kit),
    };
}

} // namespace vexa
