/*
 * Builds the play screen and, separately, the entries of its add-on list. The header row hangs
 * from the top edge, and the actions are measured from the bottom, so the space between them
 * absorbs differences in screen height. Small helpers each create one group and return only what
 * the displays have to change or listen to. The sizes at the top are shared between the helpers,
 * so changing one moves its neighbors as well.
 */
#include "client/home-menu/play/PlayMenuLayout.h"

namespace vexa {
namespace {

using Row = GlobalColorIndex;

constexpr float HeaderTop = -128;
constexpr Vec2 RoadButtonSize(246, 108);
constexpr Vec2 MoreButtonSize(88, 88);
constexpr float TagHeight = 52;

// Height of the play button's center above the bottom edge. The side buttons sit 10 lower.
constexpr float ActionsMiddle = 232;
constexpr Vec2 SideButtonSize(124, 124);
constexpr Vec2 PlayButtonSize(328, 144);

Node& AddRoadPanel(const UiKit& ui, Node& screen, std::string name, float left, Row row) {
    const Place place = Place::Inside(Anchor::LeftTop, {left, HeaderTop}, RoadButtonSize).PivotedAtCenter();
    return ui.Panel(screen, std::move(name), place, row).GetNode();
}

// Centered 49 from the left and 80 wide, the badge covers 9 to 89. The gauges of both road buttons
// start at 93, so a larger badge would run into them.
ImageRenderer& AddBadge(const UiKit& ui, Node& panel, std::string_view icon) {
    return ui.Icon(panel, "Badge", Place::Around(Anchor::LeftMiddle, {49, 5}, {80, 80}), icon);
}

RoadButtonLayout BuildTrophyButton(const UiKit& ui, Node& screen) {
    Node& panel = AddRoadPanel(ui, screen, "Trophies", UiKit::Margin, Row::Purple);
    ui.Icon(panel, "Cup", Place::Center({-10, 22}, {36, 36}), "rank_trophy");
    return {
        .Button = ui.MakeButton(panel),
        .Badge = AddBadge(ui, panel, ""),
        .Gauge = ui.Gauge(panel, "Gauge", Place::Center({39, -16}, {138, 26}), Colors::Yellow),
        .Amount = ui.Text(panel, "Amount", Place::Center({60, 22}, {94, 40}), "",
                          TextStyles::Heading.Sized(32).Aligned(TextAlign::Left)),
    };
}

RoadButtonLayout BuildPassButton(const UiKit& ui, Node& screen) {
    // Starts one button width and a gap of 10 after the trophy button, and follows along if
    // RoadButtonSize changes.
    Node& panel = AddRoadPanel(ui, screen, "Pass", UiKit::Margin + RoadButtonSize.x + 10, Row::Blue1);
    ui.Text(panel, "Title", Place::Center({39, 22}, {138, 36}), "Vexa Pass", TextStyles::Normal.Sized(26));
    return {
        .Button = ui.MakeButton(panel),
        .Badge = AddBadge(ui, panel, "pass_ticket_prem"),
        .Gauge = ui.Gauge(panel, "Gauge", Place::Center({39, -15}, {138, 30}), Colors::Green),
        .Amount = ui.Text(panel, "Amount", Place::Center({39, -14}, {120, 26}), "", TextStyles::Small.Sized(20)),
    };
}

PlayButtonLayout BuildPlayButton(const UiKit& ui, Node& screen) {
    const Place place = Place::Around(Anchor::CenterBottom, {0, ActionsMiddle}, PlayButtonSize);
    const ButtonParts play = ui.TextButton(screen, "Play", place, "PLAY", Row::Yellow);
    play.Caption.SetFontSize(76);
    // The three labels share one button. PlayMenuDisplay enables either PlayText or TutorialText,
    // which would otherwise overlap in the middle.
    return {
        .Button = play.Button,
        .PlayText = play.Caption,
        .TutorialText =
            ui.Text(play.Root, "Tutorial", Place::Center({0, 26}, {290, 60}), "TUTORIAL", TextStyles::Title.Sized(50)),
        .TutorialLevelText = ui.Text(play.Root, "Level", Place::Center({0, -24}, {290, 36}), "", TextStyles::Normal),
    };
}

ButtonBase& AddSideButton(const UiKit& ui, Node& screen, std::string name, float side, std::string_view icon,
                          std::string_view caption) {
    // `side` is -1 for left and 1 for right. On a screen 1000 wide with a margin of 20, the center
    // lies 500 - 20 - 62 = 418 from the middle. The width is read once, at build time, so the
    // screen must already have its size.
    const Vec2 middle(side * (screen.Size().x / 2 - UiKit::Margin - SideButtonSize.x / 2), ActionsMiddle - 10);
    const Place place = Place::Around(Anchor::CenterBottom, middle, SideButtonSize);
    return ui.IconButton(screen, std::move(name), place, icon, caption).Button;
}

ButtonBase& AddMoreButton(const UiKit& ui, Node& screen) {
    // This node exists to be the parent of the button: the play screen attaches the add-on
    // collection to it. It has the button's size, so centering the button fills it.
    Node& list =
        AddRect(screen, "AddOns", Place::Inside(Anchor::RightTop, {-UiKit::Margin, HeaderTop}, MoreButtonSize));
    return ui.IconButton(list, "More", Place::Center({}, MoreButtonSize), "icon_menu", "", Row::Filler).Button;
}

} // namespace

PlayMenuLayout BuildPlayMenuLayout(Node& screen, const Toolkit& kit) {
    const UiKit ui(kit);
    // Below the trophy button: -128 - 108 - 10 puts its top edge at -246.
    const Place quests = Place::Inside(Anchor::LeftTop, {UiKit::Margin, HeaderTop - RoadButtonSize.y - 10}, {112, 112});
    return {
        .Trophies = BuildTrophyButton(ui, screen),
        .Pass = BuildPassButton(ui, screen),
        .Quests = ui.IconButton(screen, "QuestsButton", quests, "icon_quests", "QUESTS", Row::Default1).Button,
        .SinglePlay = AddSideButton(ui, screen, "Train", -1, "icon_training", "TRAIN"),
        .MainPlay = BuildPlayButton(ui, screen),
        .Stats = AddSideButton(ui, screen, "StatsButton", 1, "icon_stats", "STATS"),
        .More = AddMoreButton(ui, screen),
    };
}

MiscButtonLayout BuildMiscButtonLayout(Node& list, const Toolkit& kit, std::string_view name, const Sprite& icon) {
    const UiKit ui(kit);
    const ButtonParts button = ui.IconButton(list, std::string(name), Place::Center({}, MoreButtonSize), "");
    // The icon arrives as a sprite and not as a key, so it is set after the button has been made.
    button.Icon.SetSprite(icon);

    // Anchored at the button's right edge and shifted by its width plus 6, the tag ends 6 to the
    // left of the button. Its width starts at zero, because the text has not been measured yet.
    const Place beside = Place::Inside(Anchor::RightMiddle, {-MoreButtonSize.x - 6, 4}, {0, TagHeight});
    auto& pill = Put<SplashRenderer>(button.Root, "Tag", beside, Row::Default1, CardShapes::Pill);
    Node& tag = pill.GetNode();
    const Label& text = ui.Text(tag, "Label", Place::Center({0, 1}, {}), name, TextStyles::Normal.Sized(26));
    // Adds the pill's height to the text's width, half of it at each end for the rounding. A text
    // 80 wide gives a pill of 132 with 26 on either side.
    tag.SetSize({text.PreferredWidth() + TagHeight, TagHeight});
    return {button, tag};
}

} // namespace vexa
