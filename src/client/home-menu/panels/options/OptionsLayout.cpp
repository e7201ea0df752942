/*
 * Stacks the option rows from the top and sets the community links along the bottom. AddOption and
 * AddLink turn an index or a column into a position, and the references they return let
 * OptionsDisplay bind taps and show values.
 */
#include "client/home-menu/panels/options/OptionsLayout.h"

namespace vexa {
namespace {

using Row = GlobalColorIndex;

constexpr float RowHeight = 94;
// Measured from one row's top to the next, which leaves a gap of 103 - 94 = 9.
constexpr float RowDistance = 103;

OptionRow AddOption(const UiKit& ui, Node& content, std::string name, float index, std::string_view icon,
                    std::string_view title, std::string_view hint) {
    // The index counts down from the top: row 3 starts 309 units below it and ends at 403.
    const Place place = Place::Strip(StretchAnchor::TopStretch, -index * RowDistance, RowHeight).PivotedAtCenter();
    Node& row = ui.Well(content, std::move(name), place).GetNode();

    ui.Icon(row, "Icon", Place::Inside(Anchor::LeftMiddle, {14, 0}, {62, 62}), icon);
    ui.Text(row, "Name", Place::Inside(Anchor::LeftMiddle, {88, 15}, {276, 36}), title,
            TextStyles::Normal.Aligned(TextAlign::Left));
    Label& hintText = ui.Text(row, "Hint", Place::Inside(Anchor::LeftMiddle, {88, -18}, {276, 26}), hint,
                              TextStyles::Small.Sized(20).Colored(Colors::Muted).Aligned(TextAlign::Left));

    SplashRenderer& face = ui.Panel(row, "Face", Place::Inside(Anchor::RightMiddle, {-12, -1}, {156, 70}));
    // The button covers the whole row, not just the face that shows the value. The hint is
    // returned because the drag type rewrites it.
    return {ui.MakeButton(row), face, ui.Text(face.GetNode(), "Value", Place::Fill(12, 12, 12, 2)), hintText};
}

ButtonBase& AddLink(const UiKit& ui, Node& content, std::string_view name, float column, std::string_view icon,
                    Row row) {
    // Columns run from -1 to 1 about the center, so x is -185, 0 or 185, with 185 - 174 = 11 units
    // between buttons.
    const Place place = Place::Inside(Anchor::CenterBottom, {185 * column, -4}, {174, 128});
    // The name serves as both node name and caption.
    return ui.IconButton(content, std::string(name), place, icon, name, row).Button;
}

} // namespace

OptionsLayout BuildOptionsLayout(Node& content, const Toolkit& kit) {
    const UiKit ui(kit);
    // Sits 134 above the bottom edge, clear of the links, which end at 124.
    ui.Text(content, "Community", Place::Strip(StretchAnchor::BottomStretch, 134, 40), "Join the community");
    return {
        .UiVolume = AddOption(ui, content, "UiVolume", 0, "icon_sound", "Menu Sounds", "Buttons and rewards"),
        .GameVolume = AddOption(ui, content, "GameVolume", 1, "icon_battle", "Game Sounds", "Everything in a match"),
        .MusicVolume = AddOption(ui, content, "MusicVolume", 2, "icon_music", "Music", "The menu's tune"),
        .DragType = AddOption(ui, content, "DragType", 3, "icon_drag", "Drag Type", {}),
        .OutcomePreview =
            AddOption(ui, content, "OutcomePreview", 4, "icon_eye", "Outcome Preview", "See where a card will go"),
        .Discord = AddLink(ui, content, "Discord", -1, "icon_chat", Row::Purple),
        .YouTube = AddLink(ui, content, "YouTube", 0, "icon_video", Row::Red),
        .Twitter = AddLink(ui, content, "Twitter", 1, "icon_announce", Row::Blue1),
    };
}

} // namespace vexa
