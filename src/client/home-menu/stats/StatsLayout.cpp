/*
 * Builds the nodes of the stats screen and returns references to the parts that are filled or
 * listened to later. The header hangs from the top edge, the gauge, the stat panels and the
 * upgrade button from the bottom, and the touch area for the figure lies between them, behind
 * everything else.
 */
#include "client/home-menu/stats/StatsLayout.h"

#include "client/home-menu/displays/FullBodyEntityDisplay.h"
#include "client/home-menu/displays/PriceDisplay.h"
#include "client/home-menu/stats/StatPanel.h"

namespace vexa {
namespace {

using enum GlobalColorIndex;

constexpr float Margin = UiKit::Margin;
constexpr float HeaderHeight = 246;
constexpr float TitleHeight = 80;
// The margin above the header, its height and a gap of 8. The side buttons and the figure's touch
// area start here.
constexpr float BelowHeader = Margin + HeaderHeight + 8;
constexpr Vec2 SideButtonSize(112, 104);

// From the bottom of the screen.
constexpr float StatsY = 194;
constexpr float GaugeY = 294;

// Both arrows are mere pictures on one button, and `SelectedEntityItemManager::AddCenterButton`
// decides which half was tapped. The left one is the same chevron, mirrored by the negative scale.
ButtonBase& AddSeatStepper(const UiKit& ui, Node& screen, const Toolkit& kit) {
    ButtonBase& button = AddFigureButton(screen, kit);
    ui.Icon(button.GetNode(), "Previous", Place::Around(Anchor::LeftMiddle, {46, 0}, {68, 68}), "icon_chevron")
        .GetNode()
        .SetScale({-1, 1});
    ui.Icon(button.GetNode(), "Next", Place::Around(Anchor::RightMiddle, {-46, 0}, {68, 68}), "icon_chevron");
    return button;
}

std::vector<StatPanel*> AddStatPanels(Node& screen, const Toolkit& kit) {
    // The stat rows lie 35 above and below this point, at 229 and 159. Panels are 68 high, which
    // leaves 2 between the rows and puts the top of the upper one at 263, so the gauge has to stay
    // above that.
    Node& parent = AddRect(screen, "StatPanels", Place::Around(Anchor::CenterBottom, {0, StatsY}, {}));
    std::vector<StatPanel*> panels;
    panels.reserve(CardFactsLayout::MaxStatPanels);
    // All are made at once in the middle and hidden by their own constructor until a stat is set.
    // The vector only points to them.
    for (int i = 0; i < CardFactsLayout::MaxStatPanels; ++i) {
        panels.push_back(&Put<StatPanel>(parent, "Stat", Place::Center({}, StatPanel::Size), kit));
    }
    return panels;
}

CardFactsLayout BuildFacts(const UiKit& ui, Node& screen, const Toolkit& kit) {
    Node& paper =
        ui.Panel(screen, "About", Place::Strip(StretchAnchor::TopStretch, -Margin, HeaderHeight, Margin), Filler)
            .GetNode();
    Node& title = ui.Panel(paper, "Title", Place::Strip(StretchAnchor::TopStretch, 0, TitleHeight)).GetNode();
    Node& chip = ui.Well(title, "Class", Place::Inside(Anchor::RightMiddle, {-16, 4}, {168, 44})).GetNode();

    GaugeRenderer& gauge = ui.Gauge(screen, "Gauge", Place::Around(Anchor::CenterBottom, {22, GaugeY}, {520, 46}));
    Node& badge = ui.Icon(screen, "Level", Place::Around(Anchor::LeftBottom, {74, GaugeY + 10}, {88, 88}), "level_icon")
                      .GetNode();
    ui.Text(badge, "Caption", Place::Center({0, 23}, {50, 22}), "Lv", TextStyles::Small.Sized(20));

    const TextStyle reading =
        TextStyles::Reading.Sized(23).Aligned(TextVerticalAlign::Middle).Aligned(TextAlign::Center);
    // The insets run left, bottom, right, top. The name's 196 on the right clears the chip: 16
    // from the edge, 168 of width and 12 between. In the chip the icon ends at 24 + 22 = 46, and
    // the caption starts at 48.
    return {
        .EntityName =
            ui.Text(title, "Name", Place::Fill(24, 12, 196, 2), {}, TextStyles::Title.Aligned(TextAlign::Left)),
        .EntityClass = ui.Text(chip, "Kind", Place::Fill(48, 0, 10, 0), {}, TextStyles::Small.Sized(23)),
        .ClassIcon = ui.Icon(chip, "Icon", Place::Around(Anchor::LeftMiddle, {24, 0}, {44, 44})),
        .EntityDescription = ui.Text(paper, "Description", Place::Fill(24, 22, 24, TitleHeight + 2), {}, reading),
        .LevelIcon = badge,
        .LevelText = ui.Text(badge, "Number", Place::Center({0, -4}, {56, 40}), {}, TextStyles::Heading),
        .PointGauge = gauge,
        .PointText = ui.Text(gauge.GetNode(), "Points", Place::Fill()),
        .StatPanels = AddStatPanels(screen, kit),
    };
}

} // namespace

void StatsLayout::ShowUpgradePrice(std::optional<int> coins) const {
    // Presence counts, not the amount, so a price of 0 is still shown. The caption's right inset
    // is the width of the price when there is one.
    UpgradePrice.SetVisualState(coins.has_value());
    if (coins) UpgradePrice.SetDisplay({CurrencyType::Coin, *coins});
    Place::Fill(0, 0, coins ? UpgradePrice.GetNode().Size().x : 0, 0).ApplyTo(Upgrade.Caption.GetNode());
}

ButtonBase& AddFigureButton(Node& screen, const Toolkit& kit) {
    ButtonBase& button =
        UiKit(kit).TouchArea(screen, "FigureButton", Place::Fill(0, FullBodyEntityDisplay::FeetHeight, 0, BelowHeader));
    // It covers the middle of the screen, so it must lie behind its siblings, or it could take the
    // taps meant for them.
    button.GetNode().SendToBack();
    return button;
}

StatsLayout BuildStatsLayout(Node& screen, const Toolkit& kit) {
    const UiKit ui(kit);
    CardFactsLayout facts = BuildFacts(ui, screen, kit);

    const Place upgradePlace = Place::Inside(Anchor::RightBottom, {-Margin, Margin}, {466, 96});
    const ButtonParts upgrade = ui.TextButton(screen, "Upgrade", upgradePlace, {}, Yellow);
    const Place price = Place::Inside(Anchor::RightMiddle, {-20, 4}, {150, 54});

    const Place preview = Place::Inside(Anchor::RightTop, {-Margin, -BelowHeader}, SideButtonSize);
    const Place skin = Place::Inside(Anchor::LeftTop, {Margin, -BelowHeader}, SideButtonSize).PivotedAtCenter();
    Node& skins = AddRect(screen, "Skins", skin);

    // The initialisers run in the order written, so moving one changes the order in which nodes
    // are added to the screen. `Preview` is added last.
    return {
        .Background = AddSeatStepper(ui, screen, kit),
        .Facts = std::move(facts),
        .Back = ui.BackButton(screen).Button,
        .Upgrade = upgrade,
        .UpgradePrice = Put<PriceDisplay>(upgrade.Root, "Price", price, kit),
        .PreviewOpen = ui.IconButton(screen, "Watch", preview, "icon_play", "Watch").Button,
        .SkinOpen = ui.IconButton(skins, "Open", Place::Fill(), "icon_sparkle", "Skins", Purple).Button,
        .Skins = skins,
        .Preview = AddRect(screen, "Preview"),
    };
}

} // namespace vexa
