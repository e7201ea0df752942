/*
 * Builds the node trees of the shop's banner and its three kinds of offer, and returns references
 * to the parts that change later. Each offer starts from a card that fills its tile, and
 * BuildFrame adds the button, price and sold-out mark to it. Positions are fixed offsets from the
 * middle of the parent, worked out for the Size of each layout, so a change of Size calls for new
 * offsets here.
 */
#include "client/home-menu/shop/ShopLayout.h"

#include "client/home-menu/displays/PriceDisplay.h"
#include "client/toolkit/renderers/TeamMemberRenderer.h"

namespace vexa {
namespace {

using Row = GlobalColorIndex;

// The button goes on the card's own node, so the whole card takes the tap. Price and sold-out icon
// get the same place, which is why their user must show one at a time.
ShopItemFrame BuildFrame(CardRenderer& card, const Toolkit& kit, const Place& price) {
    const UiKit ui(kit);
    Node& face = card.GetNode();
    return {card, ui.MakeButton(face), Put<PriceDisplay>(face, "Price", price, kit),
            ui.Icon(face, "SoldOut", price, "pass_check").GetNode()};
}

TeamMemberRenderer& BuildMember(Node& parent, const Place& place) {
    auto& member = Put<TeamMemberRenderer>(parent, "Member", place);
    // Keeps the picture from catching taps that are meant for the card's button beneath it.
    member.SetHitTarget(false);
    return member;
}

} // namespace

ShopBannerLayout BuildShopBannerLayout(Node& row, const Toolkit& kit) {
    const UiKit ui(kit);
    const BannerParts banner = ui.Banner(row, "Ribbon", Place::Fill());
    // Reaches from -69 to -23 around the row's middle, just inside the lower edge of the 140-high
    // row at -70. The time text is inset by 50 to leave room for the clock.
    auto& panel =
        Put<SplashRenderer>(row, "Countdown", Place::Center({0, -46}, {250, 46}), Row::Blue1, CardShapes::Pill);
    return {
        .Banner = banner,
        .TimePanel = panel,
        .Clock = ui.Icon(panel.GetNode(), "Clock", Place::Around(Anchor::LeftMiddle, {18, 0}, {58, 58}), "icon_clock")
                     .GetNode(),
        .Time = ui.Text(panel.GetNode(), "Time", Place::Fill(50, 0, 16, 0), {}, TextStyles::Small.Sized(24)),
    };
}

CardItemLayout BuildCardItemLayout(Node& tile, const Toolkit& kit) {
    const UiKit ui(kit);
    PatternRenderer& card = ui.PatternPanel(tile, "Card", Place::Fill(), Row::Yellow);
    Node& face = card.GetNode();

    // The picture spans -24 to 120 in height. The splash shares the top at 120 but reaches down to
    // -64, so the count panel, made after it, lies over its lower end.
    const Place picture = Place::Center({0, 48}, {144, 144});
    PatternRenderer& background = ui.PatternPanel(face, "Currency", picture, Row::Blue2, "pattern_stars");
    background.SetSDF(CardShapes::Flat);
    SplashRenderer& splash = ui.Portrait(face, "Splash", Place::Center({0, 28}, {144, 184}));
    TeamMemberRenderer& member = BuildMember(face, picture);

    // As a child of the member it disappears with the picture, and it can also be hidden alone,
    // taking badge, level and experience along.
    Node& progress = AddRect(member.GetNode(), "Progress");
    Node& badge =
        ui.Icon(progress, "Badge", Place::Around(Anchor::RightTop, {-12, -12}, {48, 48}), "level_icon").GetNode();
    ui.Text(badge, "Caption", Place::Around(Anchor::LeftMiddle, {-8, 8}, {40, 22}), "Lv", TextStyles::Small);
    // Derived from the renderer's own gauge position, so the experience text stays on the gauge if
    // that moves.
    const Place gauge = Place::Around(Anchor::CenterBottom, {0, TeamMemberRenderer::GaugeCenter + 1}, {120, 24});

    // Spans -65 to -27, which fits between the picture's lower edge at -24 and the price's upper
    // edge at -69.
    auto& count =
        Put<SplashRenderer>(face, "CountPanel", Place::Center({0, -46}, {128, 38}), Row::Default0, CardShapes::Flat);
    return {
        .Frame = BuildFrame(card, kit, Place::Center({0, -93}, {148, 48})),
        .CountPanel = count,
        .Count = ui.Text(count.GetNode(), "Count", Place::Fill(8, 0, 8, 0), {}, TextStyles::Normal.Sized(25)),
        .CurrencyBackground = background,
        .CurrencyImage = ui.Icon(background.GetNode(), "Pile", Place::Fill(8)),
        .Splash = splash,
        .Member = member,
        .Progress = progress,
        .Level = ui.Text(badge, "Level", Place::Center({0, 1}, {32, 28}), {}, TextStyles::Normal.Sized(23)),
        .Experience = ui.Text(progress, "Experience", gauge, {}, TextStyles::Small),
    };
}

PlacardItemLayout BuildPlacardItemLayout(Node& tile, const Toolkit& kit) {
    const UiKit ui(kit);
    PatternRenderer& card = ui.PatternPanel(tile, "Card", Place::Fill(), Row::Purple, "pattern_stars");
    Node& face = card.GetNode();

    // The heights stack with gaps of 6: price from -122 to -72, member from -66 to 82, name from
    // 88 to 128. The member stands left of the middle to leave the right side to the preview.
    TeamMemberRenderer& member = BuildMember(face, Place::Center({-48, 8}, {148, 148}));
    // This layout has no level or experience labels to go with a gauge, so border and gauge are
    // turned off once, here.
    member.SetBorderState(false);
    member.SetGaugeState(false);
    return {
        .Frame = BuildFrame(card, kit, Place::Center({0, -97}, {170, 50})),
        .Name = ui.Text(face, "Name", Place::Center({0, 108}, {254, 40})),
        .Member = member,
        .Preview = InGamePreviewView::Build(face, {80, -14}, 0.74f),
    };
}

PosterItemLayout BuildPosterItemLayout(Node& tile, const Toolkit& kit) {
    const UiKit ui(kit);
    SplashRenderer& card = ui.Panel(tile, "Card", Place::Fill(), Row::Default0);
    // Name and price form a column on the left, both centered at -184. The name is 196 wide, so a
    // long one wraps instead of running into the figure.
    constexpr TextStyle NameStyle = TextStyles::Title.Sized(50).Fitted(TextFit::Wrap);
    return {
        .Frame = BuildFrame(card, kit, Place::Center({-184, -84}, {180, 62})),
        .Name = ui.Text(card.GetNode(), "Name", Place::Center({-184, 44}, {196, 160}), {}, NameStyle),
        .Figure = MainEntityView::Build(card.GetNode(), {76, 6}, 0.46f),
        .Preview = InGamePreviewView::Build(card.GetNode(), {228, -66}, 0.7f),
    };
}

} // namespace vexa
