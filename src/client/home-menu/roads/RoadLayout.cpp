/*
 * Builds the node trees for both roads and for a single step on each, and returns references to
 * the parts that change later. BuildFrame makes the list, header and footer that the roads share,
 * and each road builder then adds its own rail, fills, scores or gauge. The step builders fill a
 * node that the caller has already placed. The x constants are shared between the two kinds of
 * builder, which is what lines up rails, titles, dashes and cards. No player data is read here, so
 * labels that depend on it start without text.
 */
#include "client/home-menu/roads/RoadLayout.h"

#include "client/home-menu/roads/RoadRewardCard.h"
#include "platform/engine/canvas/CanvasGroup.h"

namespace vexa {
namespace {

using Row = GlobalColorIndex;

// Sets both the height of the footer and the lower edge of the list, so the two move together.
constexpr float FooterHeight = 136;
/// The header and the footer reach this far off the screen, which hides their corners.
constexpr float Overhang = 40;

// Measured from the centre line. The rail, both fills, and the dash and rank icon of each step use
// it, so a change moves the whole gauge at once.
constexpr float TrophyGaugeX = -130;
constexpr float TrophyGaugeWidth = 44;
constexpr float PassHeaderHeight = 180;
// Half the distance between the two reward columns. The titles in the header and the cards in each
// step use it with opposite signs, so a title stays above its column.
constexpr float PassColumnX = 140;

/// The list starts `listTop` below the top of the screen.
RoadFrame BuildFrame(const UiKit& ui, Node& screen, std::string_view title, float headerHeight, float listTop) {
    Node& road = AddRect(screen, "Road");
    road.Add<CanvasGroup>().SetClips(true);
    // The list ends 136 - 8 = 128 above the bottom of the screen, so it overlaps the footer by 8
    // units and no gap shows between them.
    Node& list = AddRect(road, "List", Place::Fill(0, FooterHeight - 8, 0, listTop));

    Node& header = AddRect(road, "Header", Place::Strip(StretchAnchor::TopStretch, 0, headerHeight));
    ui.PatternPanel(header, "Panel", Place::Fill(-Overhang, 0, -Overhang, -Overhang));
    // The rest of the row is for the counters that drop in when a reward is claimed.
    ui.Text(header, "Title", Place::Inside(Anchor::LeftTop, {UiKit::Margin, -38}, {262, 70}), title,
            TextStyles::Title.Sized(48).Colored(Colors::Yellow).Aligned(TextAlign::Left));

    Node& footer = AddRect(road, "Footer", Place::Strip(StretchAnchor::BottomStretch, 0, FooterHeight));
    ui.PatternPanel(footer, "Panel", Place::Fill(-Overhang, -Overhang, -Overhang, 0));
    return {list, header, footer, ui.BackButton(footer).Button};
}

/// A rail down the whole list, and a little beyond both its ends.
Node& BuildRail(const UiKit& ui, Node& list, float x, float width) {
    Node& rail = ui.Well(list, "Rail", Place::Strip(StretchAnchor::MiddleStretchV, x, width, -Overhang)).GetNode();
    // The rail is a backdrop, so it must not catch the presses that land on it.
    rail.Get<Graphic>()->SetHitTarget(false);
    return rail;
}

// A fill starts with no height. TrophyGalleryDisplay hands each one to a FullScreenGauge, which is
// then given the score and the scroll offset.
Node& BuildTrophyFill(Node& list, std::string name, Row row) {
    const Place place = Place::Inside(Anchor::CenterTop, {TrophyGaugeX, 0}, {TrophyGaugeWidth, 0});
    return Put<SplashRenderer>(list, std::move(name), place, row, CardShapes::Flat).GetNode();
}

/// A captioned number in the footer.
Label& BuildScore(const UiKit& ui, Node& footer, const std::string& caption, float x, std::string_view icon) {
    // The caption is also the node's name. The scores of the trophy road are 346 - 118 = 228 apart
    // and 196 wide, which leaves 32 units between them.
    Node& well = ui.Well(footer, caption, Place::Around(Anchor::RightMiddle, {x, -2}, {196, 80})).GetNode();
    ui.Icon(well, "Icon", Place::Around(Anchor::LeftMiddle, {18, 0}, {76, 76}), icon);
    ui.Text(well, "Caption", Place::Center({24, 20}, {124, 26}), caption, TextStyles::Small.Colored(Colors::Muted));
    return ui.Text(well, "Count", Place::Center({24, -13}, {124, 40}), {}, TextStyles::Heading);
}

void BuildColumnTitle(const UiKit& ui, Node& header, const std::string& title, float x, std::string_view icon,
                      Row row) {
    Node& tab =
        ui.Panel(header, title + "Title", Place::Around(Anchor::CenterBottom, {x, 20}, {224, 60}), row).GetNode();
    ui.Icon(tab, "Ticket", Place::Around(Anchor::LeftMiddle, {30, 6}, {80, 80}), icon);
    ui.Text(tab, "Caption", Place::Fill(70, 8, 12, 0), title);
}

Node& BuildLimitBar(const UiKit& ui, Node& list) {
    const Place place = Place::Around(Anchor::CenterTop, {}, {720, PassRoadLayout::LimitRectHeight});
    Node& bar = ui.Panel(list, "LimitBar", place).GetNode();
    ui.Text(bar, "Hint", Place::Center({0, 4}, {420, 32}), "Play matches to unlock more", TextStyles::Small.Sized(24));
    // The hint reaches 420 / 2 = 210 from the centre and a lock begins at 236 - 42 / 2 = 215, so a
    // wider hint would run into the locks.
    for (const float x : {-236.0f, 236.0f}) ui.Icon(bar, "Lock", Place::Center({x, 4}, {42, 42}), "pass_lock");
    return bar;
}

} // namespace

TrophyRoadLayout BuildTrophyRoadLayout(Node& screen, const Toolkit& kit) {
    const UiKit ui(kit);
    // A list top of 0 lets the list run behind the whole header, unlike the pass road, whose list
    // starts near the header's lower edge.
    const RoadFrame frame = BuildFrame(ui, screen, "Trophy Road", 136, 0);
    BuildRail(ui, frame.List, TrophyGaugeX, TrophyGaugeWidth);

    // Braced initializers run in the order written, which must be the order of the fields. The
    // blue fill is therefore added to the list before the yellow one, and reordering the fields
    // would reorder the nodes.
    return {
        .Frame = frame,
        .HighestFill = BuildTrophyFill(frame.List, "HighestFill", Row::Blue0),
        .CurrentFill = BuildTrophyFill(frame.List, "CurrentFill", Row::Yellow),
        .CurrentTrophies = BuildScore(ui, frame.Footer, "Trophies", -346, "rank_trophy"),
        .HighestTrophies = BuildScore(ui, frame.Footer, "Best", -118, "icon_crown"),
    };
}

TrophyItemLayout BuildTrophyItemLayout(Node& step, const Toolkit& kit, const CardJumpAnimationBroadcaster& jumps) {
    const UiKit ui(kit);
    constexpr float CountX = -244;
    ui.Icon(step, "Trophy", Place::Center({CountX, 30}, {64, 64}), "rank_trophy");
    // Picture and title stand side by side in the card: the picture ends at -82 + 70 = -12 and the
    // title begins at 78 - 82 = -4.
    const RoadRewardCard::Look look{Row::Blue1, Place::Center({-82, 5}, {140, 140}),
                                    Place::Center({78, 2}, {164, 110})};

    // The dash and the rank icon share one spot on the rail, and TrophyItemDisplay hides the dash
    // when the step has a rank. At 76 against 44, the dash sticks out 16 units on either side of
    // the rail.
    return {
        .TrophyCount = ui.Text(step, "Count", Place::Center({CountX, -24}, {112, 44}), {}, TextStyles::Heading),
        .GaugeDash =
            Put<SplashRenderer>(step, "Dash", Place::Center({TrophyGaugeX, 0}, {76, 24}), Row::Filler, CardShapes::Flat)
                .GetNode(),
        .RankingIcon = ui.Icon(step, "Rank", Place::Center({TrophyGaugeX, 0}, {92, 92})),
        .Reward = Put<RoadRewardCard>(step, "Reward", Place::Center({116, 0}, {352, 190}), kit, jumps, look),
    };
}

PassRoadLayout BuildPassRoadLayout(Node& screen, const Toolkit& kit) {
    const UiKit ui(kit);
    // The list starts 180 - 12 = 168 below the top, so it overlaps the header by 12 units.
    const RoadFrame frame = BuildFrame(ui, screen, "Vexa Pass", PassHeaderHeight, PassHeaderHeight - 12);
    BuildColumnTitle(ui, frame.Header, "Premium", -PassColumnX, "pass_ticket_prem", Row::Purple);
    BuildColumnTitle(ui, frame.Header, "Free", PassColumnX, "pass_ticket_free", Row::Blue1);
    BuildRail(ui, frame.List, 0, 20);

    GaugeRenderer& gauge = ui.Gauge(frame.Footer, "Gauge", Place::Center({70, -2}, {370, 52}));
    Node& bar = gauge.GetNode();
    ui.Icon(bar, "Point", Place::Around(Anchor::LeftMiddle, {4, 0}, {80, 80}), "pass_point");
    Node& badge = ui.Icon(bar, "Badge", Place::Around(Anchor::RightMiddle, {2, 0}, {88, 88}), "level_icon").GetNode();

    // The steps get a parent of their own, added before the limit bar, so step nodes put there
    // later cannot end up after the bar in the order of siblings.
    return {
        .Frame = frame,
        .Steps = AddRect(frame.List, "Steps"),
        .LimitBar = BuildLimitBar(ui, frame.List),
        .Gauge = gauge,
        .CurrentExp = ui.Text(bar, "CurrentExp", Place::Fill(50, 0, 50, 0)),
        .NextLevel = ui.Text(badge, "NextLevel", Place::Center({0, 2}, {56, 44}), {}, TextStyles::Heading),
    };
}

PassItemLayout BuildPassItemLayout(Node& step, const Toolkit& kit, const CardJumpAnimationBroadcaster& jumps) {
    const UiKit ui(kit);
    // Both cards differ only in name, column and colour. A card reaches 208 / 2 = 104 from its own
    // centre, so its inner edge is 140 - 104 = 36 from the middle, exactly half the width of the
    // 72 unit badge.
    const auto addCard = [&](std::string name, float x, Row row) -> RoadRewardCard& {
        const RoadRewardCard::Look look{row, Place::Center({0, 34}, {132, 132}), Place::Center({0, -68}, {180, 68})};
        return Put<RoadRewardCard>(step, std::move(name), Place::Center({x, -6}, {208, 240}), kit, jumps, look);
    };

    RoadRewardCard& premium = addCard("Premium", -PassColumnX, Row::Purple);
    RoadRewardCard& free = addCard("Free", PassColumnX, Row::Blue1);
    ImageRenderer& badge = ui.Icon(step, "Badge", Place::Center({}, {72, 72}), "level_icon");
    // These values go by position, and the two cards have the same type, so swapping them would
    // still compile.
    return {premium, free, badge, ui.Text(badge.GetNode(), "Index", Place::Center({0, 2}, {46, 36}))};
}

} // namespace vexa
