/*
 * Builds the nodes of a team card and returns references to the parts that its display fills in
 * later. The button and the press animation sit on the face's own node and the rest hangs below
 * it, so a scale on the face carries the badges along.
 */
#include "client/home-menu/displays/TeamMemberCardLayout.h"

#include "client/toolkit/Toolkit.h"

namespace vexa {

TeamMemberCardLayout BuildTeamMemberCardLayout(Node& card, const Toolkit& kit) {
    const UiKit ui(kit);
    auto& face = Put<TeamMemberRenderer>(card, "Face", Place::Fill());
    Node& root = face.GetNode();
    auto& button = root.Add<ButtonBase>(kit.TouchInput);
    auto& press = root.Add<TeamCardPressAnimation>(button);

    Node& details = AddRect(root, "Details");
    constexpr float GaugeY = TeamMemberRenderer::GaugeCenter + 1;
    Label& points =
        ui.Text(details, "Points", Place::Around(Anchor::CenterBottom, {0, GaugeY}, {112, 24}), {}, TextStyles::Small);
    // The centre lies 13 inside the card's left edge and half the width is 27, so the drop
    // overhangs that edge by 14.
    Node& drop =
        ui.Icon(details, "Elixir", Place::Around(Anchor::LeftTop, {13, -15}, {54, 54}), "elixir_icon").GetNode();
    Node& badge =
        ui.Icon(details, "Level", Place::Around(Anchor::RightTop, {-15, -15}, {48, 48}), "level_icon").GetNode();
    ui.Text(badge, "Caption", Place::Around(Anchor::LeftMiddle, {-8, 8}, {40, 22}), "Lv", TextStyles::Small.Sized(20));

    return {
        .Face = face,
        .Button = button,
        .Press = press,
        .Details = details,
        .Points = points,
        .Elixir = ui.Text(drop, "Cost", Place::Center({0, -4}, {36, 30}), {}, TextStyles::Normal.Sized(25)),
        .Level = ui.Text(badge, "Number", Place::Center({0, 1}, {32, 28}), {}, TextStyles::Normal.Sized(23)),
        .ClassIcon = ui.Icon(details, "Class", Place::Around(Anchor::LeftBottom, {14, 50}, {38, 38})),
    };
}

} // namespace vexa
