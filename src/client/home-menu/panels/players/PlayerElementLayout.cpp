/*
 * Builds the nodes of one list row and hands back references to those that a display fills later.
 * The background panel is created first. The rank, the cup and the trophy count hang on the row
 * itself, while the picture, the name and the login time hang on a nested node.
 */
#include "client/home-menu/panels/players/PlayerElementLayout.h"

namespace vexa {

PlayerElementLayout BuildPlayerElementLayout(Node& row, const Toolkit& kit) {
    const UiKit ui(kit);
    auto& panel =
        Put<SplashRenderer>(row, "Panel", Place::Fill(), GlobalColorIndex::Default1, CardShapes::SmallNoGlare);
    // Moving this one node shifts its three children together, so room for a rank can be made
    // without touching the trophies at the right edge.
    Node& player = AddRect(row, "Player");
    ui.Icon(row, "Cup", Place::Around(Anchor::RightMiddle, {-122, 4}, {44, 44}), "rank_trophy");

    return {
        .Panel = panel,
        .Button = ui.MakeButton(row),
        .Ranking = ui.Text(row, "Rank", Place::Inside(Anchor::LeftMiddle, {12, 5}, {52, 50}), "", TextStyles::Heading),
        .Player = player,
        .Picture = ui.Portrait(player, "Picture", Place::Inside(Anchor::LeftMiddle, {10, 4}, {56, 56})),
        .DisplayName = ui.Text(player, "Name", Place::Inside(Anchor::LeftMiddle, {78, 0}, {256, 34}), "",
                               TextStyles::Normal.Sized(26).Aligned(TextAlign::Left)),
        .LoginTime = ui.Text(player, "Login", Place::Inside(Anchor::LeftMiddle, {78, -11}, {256, 24}), "",
                             TextStyles::Small.Sized(20).Colored(Colors::Muted).Aligned(TextAlign::Left)),
        .TrophyCount = ui.Text(row, "Trophies", Place::Inside(Anchor::RightMiddle, {-14, 5}, {82, 40}), "",
                               TextStyles::Normal.Colored(Colors::Yellow).Aligned(TextAlign::Left)),
    };
}

} // namespace vexa
