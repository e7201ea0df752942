/*
 * Lays out the profile panel in fixed coordinates, measured from the left and top edges of the
 * content, and returns the parts that change at run time. Captions and icons that stay the same
 * are created and not returned. The content is 544 wide, a measure that the name field, the grid
 * of figures and the team well all end on.
 */
#include "client/home-menu/panels/profile/PlayerInfoLayout.h"

#include "shared/player/DisplayName.h"

namespace vexa {
namespace {

constexpr TextStyle Caption = TextStyles::Small.Sized(20).Colored(Colors::Muted).Aligned(TextAlign::Left);
constexpr TextStyle Value = TextStyles::Heading.Sized(32).Aligned(TextAlign::Left);

// Takes `top` as a distance downwards and negates it, since offsets grow upwards. The node is
// placed by its corner, yet pivoted at its center.
Place At(float left, float top, Vec2 size) {
    return Place::Inside(Anchor::LeftTop, {left, -top}, size).PivotedAtCenter();
}

// `cell` is a column and a row in a grid whose steps are 10 larger than a well. Cell {1, 1} starts
// at left 277 and top 272, and its right edge is 277 + 267 = 544.
Label& AddFigure(const UiKit& ui, Node& content, std::string name, Vec2 cell, std::string_view icon,
                 std::string_view caption) {
    Node& well = ui.Well(content, std::move(name), At(277 * cell.x, 170 + 102 * cell.y, {267, 92})).GetNode();
    ui.Icon(well, "Icon", At(12, 16, {60, 60}), icon);
    ui.Text(well, "Caption", At(82, 11, {176, 26}), caption, Caption);
    return ui.Text(well, "Value", At(82, 38, {176, 42}), "", Value);
}

InputField& AddNameField(const UiKit& ui, Node& content) {
    Node& field = ui.Well(content, "Name", At(166, 2, {378, 70})).GetNode();
    auto& input = field.Add<InputField>(Value, MaxDisplayNameLength, IsDisplayNameCharacter);
    // The input field must have been added before its "Text" child can be found. The inset of 58
    // ends the text at 320 of 378, just before the pencil, which starts at 490 - 166 = 324.
    Place::Fill(16, 2, 58, 0).ApplyTo(*field.Find("Text"));
    return input;
}

Node& AddEditMarks(const UiKit& ui, Node& content) {
    // Both pencils share a parent so that one SetActive call shows or hides them together.
    Node& marks = AddRect(content, "EditMarks");
    ui.Icon(marks, "PictureMark", At(110, 112, {50, 50}), "icon_edit");
    ui.Icon(marks, "NameMark", At(490, 15, {44, 44}), "icon_edit");
    return marks;
}

} // namespace

PlayerInfoLayout BuildPlayerInfoLayout(Node& content, const Toolkit& kit) {
    const UiKit ui(kit);
    SplashRenderer& picture = ui.Portrait(content, "Picture", At(0, 2, {152, 152}));
    ui.Icon(content, "Cup", At(168, 106, {50, 50}), "rank_trophy");
    ui.Text(content, "IdCaption", At(172, 76, {30, 26}), "ID", Caption);
    ui.Text(content, "TeamCaption", At(0, 374, {544, 40}), "Team", TextStyles::Normal);
    Node& team = ui.Well(content, "TeamWell", At(0, 420, {544, 280})).GetNode();

    return {
        .Picture = picture,
        .PictureButton = ui.MakeButton(picture.GetNode()),
        .Name = AddNameField(ui, content),
        .EditMarks = AddEditMarks(ui, content),
        .EntityId = ui.Text(content, "Id", At(204, 76, {336, 26}), "", Caption),
        .Trophies = ui.Text(content, "Trophies", At(226, 106, {300, 48}), "", Value.Sized(38).Colored(Colors::Yellow)),
        .WinCount = AddFigure(ui, content, "Wins", {0, 0}, "icon_battle", "Wins"),
        .HighestTrophies = AddFigure(ui, content, "Highest", {1, 0}, "icon_crown", "Most trophies"),
        .EntitiesUnlocked = AddFigure(ui, content, "Cards", {0, 1}, "tab_team", "Cards unlocked"),
        .FavoriteEntity = AddFigure(ui, content, "Favorite", {1, 1}, "icon_star", "Favorite card"),
        .Team = TeamSeats(team, "Team", Place::Fill(14), 12, kit),
    };
}

} // namespace vexa
