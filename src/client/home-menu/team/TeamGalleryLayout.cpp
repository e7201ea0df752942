/*
 * Builds the nodes of the team screen once and hands back references to those that change later.
 * Two rows, one for the team and one for the collection, carry their panels as children, so
 * ScrollPanels moves everything on them by moving the rows. The cards and their buttons share a
 * separate parent and are scrolled elsewhere. Fit adapts the sheet and the locked heading whenever
 * the extent of the cards changes.
 */
#include "client/home-menu/team/TeamGalleryLayout.h"

#include "client/home-menu/displays/TeamMemberCardDisplay.h"
#include "client/home-menu/team/TeamButtonCollection.h"
#include "client/home-menu/team/TeamDisplayDimensions.h"
#include "client/toolkit/Toolkit.h"
#include "platform/engine/tween/Tweens.h"

namespace vexa {
namespace {

using enum GlobalColorIndex;
using Dimensions = TeamDisplayDimensions;

// Distances named after the row are measured from its middle, where its pivot is, not from its
// edge.
constexpr float RowHeight = 68;
constexpr float FrameAboveRow = 48;
constexpr float FrameBelowRow = 376;
constexpr float SheetAboveRow = 50;
constexpr float SheetBelowCards = 30;
constexpr float HeadingAboveCards = 36;
// Measured from the top of the gallery. ScrollPanels leaves the substitution panel alone, so it
// stays here at any offset.
constexpr float SubstitutionTop = -640;

// Puts the card's centre at a position measured from the parent's top left corner, as
// GetEntityPosition gives it.
Place CardPlace(Vec2 position = {}) {
    return Place::Around(Anchor::LeftTop, position, TeamMemberCardDisplay::Size);
}

// The pivot in the middle lets SetY place the row by its centre line, which the other distances
// rely on.
Node& AddRow(Node& screen, const char* name) {
    return AddRect(screen, name, Place::Strip(StretchAnchor::TopStretch, 0, RowHeight).PivotedAtCenter());
}

void AddSeats(const UiKit& ui, Node& row, const Sprite& emptyCard) {
    // The insets are negative, so the frame reaches beyond the row. The row's edges lie 34 from
    // its middle, which gives 34 - 48 = -14 at the top and 34 - 376 = -342 at the bottom.
    const Place frame = Place::Fill(0, RowHeight / 2 - FrameBelowRow, 0, RowHeight / 2 - FrameAboveRow);
    ui.PatternPanel(row, "Frame", frame).SetSDF(CardShapes::StandardNoGlare);

    for (int seat = 0; seat < C::TeamMemberCount; ++seat) {
        // Seat positions count from the gallery's top, but the row's middle lies 50 below that, so
        // 50 is added back: the first seat goes from -182.5 to -132.5. Without this the wells
        // would not lie under the seated cards.
        const Vec2 position = Dimensions::GetEntityPosition(seat, false) + Vec2(0, Dimensions::TeamOptionPanelPosition);
        Node& well = ui.Well(row, "Seat", Place::Around(Anchor::LeftMiddle, position, {127, 127})).GetNode();
        Put<Image>(well, "Empty", Place::Fill(), &emptyCard);
    }
}

std::vector<ButtonParts> AddTeamButtons(const UiKit& ui, Node& row) {
    std::vector<ButtonParts> buttons;
    for (int team = 0; team < C::TeamCount; ++team) {
        const std::string number = std::to_string(team + 1);
        // A step of 98 with buttons 94 wide leaves a gap of 4. The captions count from 1, while
        // the index in the vector counts from 0.
        const Vec2 position(UiKit::Margin + 98 * static_cast<float>(team), 0);
        buttons.push_back(
            ui.TextButton(row, "Team" + number, Place::Inside(Anchor::LeftMiddle, position, {94, RowHeight}), number));
        buttons.back().Caption.SetFontSize(TextStyles::Heading.Size);
    }
    return buttons;
}

// Returns only the cost label, which starts without text and is filled in when the captions are
// updated.
Label& AddAverageElixir(const UiKit& ui, Node& row) {
    Node& well = ui.Well(row, "AverageElixir", Place::Inside(Anchor::LeftMiddle, {330, 2}, {152, 56})).GetNode();
    ui.Icon(well, "Drop", Place::Around(Anchor::LeftMiddle, {24, 1}, {48, 48}), "elixir_icon");
    ui.Text(well, "Caption", Place::Around(Anchor::LeftMiddle, {67, -1}, {44, 30}), "Avg",
            TextStyles::Small.Colored(Colors::Muted));
    return ui.Text(well, "Cost", Place::Around(Anchor::RightMiddle, {-33, 0}, {54, 40}));
}

Node& AddSubstitution(const UiKit& ui, Node& screen) {
    Node& panel = AddRect(screen, "Substitution", Place::Inside(Anchor::CenterTop, {0, SubstitutionTop}, {600, 330}));
    ui.Text(panel, "Hint", Place::Strip(StretchAnchor::TopStretch, -26, 44, 30), "Tap the card that it replaces");

    for (const float x : {-170.f, 170.f}) {
        Node& arrow =
            ui.Icon(panel, "Arrow", Place::Center({x, 10}, {72, 72}), "icon_chevron").GetNode().SetRotation(90);
        // The loop starts and ends at 10, the height at which the arrow was placed, so it repeats
        // without a jump.
        arrow.Play(
            Sequence(MoveYTo(arrow, 30, 0.45f, Ease::InOutSine), MoveYTo(arrow, 10, 0.45f, Ease::InOutSine)).Looped());
    }
    return panel.SetActive(false);
}

} // namespace

TeamMemberCardDisplay& TeamGalleryLayout::AddCard(const Toolkit& kit) const {
    auto& card = Put<TeamMemberCardDisplay>(Cards, "Card", CardPlace(), kit);
    // The button column is a sibling of the cards; a card added later would otherwise cover it.
    card.GetNode().SendToBack();
    return card;
}

// Both results are relative to the row at -480, so they stay right while it scrolls. For a lowest
// point of -980 the sheet is 50 - 480 + 980 + 30 = 580 high: it runs from -430 to -1010, 30 below
// the last card. A locked top of -1000 puts the heading at -1000 + 480 + 36 = -484 in the row.
void TeamGalleryLayout::Fit(float lowestPoint, std::optional<float> lockedTop) const {
    constexpr float RowY = -Dimensions::EntityTypeOptionPanelPosition;
    Sheet.SetSize({Sheet.Size().x, SheetAboveRow + RowY - lowestPoint + SheetBelowCards});
    LockedHeading.SetEnabled(lockedTop.has_value());
    if (lockedTop) LockedHeading.GetNode().SetY(*lockedTop - RowY + HeadingAboveCards);
}

void TeamGalleryLayout::ScrollPanels(float offset) const {
    TeamOptionPanel.SetY(offset - Dimensions::TeamOptionPanelPosition);
    TeamOrderPanel.SetY(offset - Dimensions::EntityTypeOptionPanelPosition);
}

TeamGalleryLayout BuildTeamGalleryLayout(Node& screen, const Toolkit& kit) {
    const UiKit ui(kit);
    // The touch area is also the parent of the rows, the cards and the substitution panel, so a
    // tap that none of them takes falls through to it.
    ButtonBase& back = ui.TouchArea(screen, "Gallery");
    Node& gallery = back.GetNode();

    Node& options = AddRow(gallery, "TeamOptions");
    AddSeats(ui, options, kit.Headshots.Empty());

    Node& order = AddRow(gallery, "TeamOrder");
    Node& sheet =
        ui.PatternPanel(order, "Sheet", Place::Strip(StretchAnchor::TopStretch, SheetAboveRow - RowHeight / 2, 200),
                        Blue2, "pattern_cards")
            .GetNode();
    sheet.Get<PatternRenderer>()->SetSDF(CardShapes::StandardNoGlare);
    Label& locked = ui.Text(order, "Locked", Place::Center({}, {560, 44}), "Not found yet");
    // The 240 kept free on the right make room for the filter button, which is 210 wide and lies
    // in the same row.
    Node& bar = ui.Panel(order, "Bar", Place::Fill(UiKit::Margin, 0, 240, 0)).GetNode();
    ui.Icon(bar, "Cards", Place::Around(Anchor::LeftMiddle, {42, 5}, {52, 52}), "tab_team");

    Node& cards = AddRect(gallery, "Cards");
    Node& substitution = AddSubstitution(ui, gallery);
    // A node without size: its top left corner is also its middle, so CardPlace centres the
    // waiting card on this point.
    Node& waitingPlace = AddRect(substitution, "Waiting", Place::Center({0, 14}, {}));

    const Place clear = Place::Inside(Anchor::RightMiddle, {-UiKit::Margin, 0}, {126, RowHeight});
    const Place filter = Place::Inside(Anchor::RightMiddle, {-UiKit::Margin, 0}, {210, RowHeight});
    const Place cancel = Place::Inside(Anchor::CenterBottom, {0, 26}, {200, RowHeight});
    // The initialisers run from top to bottom, so the nodes they add are created in this order.
    return {
        .Back = back,
        .TeamOptionPanel = options,
        .TeamButtons = AddTeamButtons(ui, options),
        .AverageElixirCost = AddAverageElixir(ui, options),
        .ClearTeam = ui.TextButton(options, "Clear", clear, "Clear", Red).Button,
        .TeamOrderPanel = order,
        .Sheet = sheet,
        .LockedHeading = locked,
        .CollectionCount =
            ui.Text(bar, "Count", Place::Fill(78, 9, 20, 0), {}, TextStyles::Normal.Aligned(TextAlign::Left)),
        .Filter = ui.TextButton(order, "Sort", filter, {}),
        .Cards = cards,
        .Buttons = Put<TeamButtonCollection>(cards, "CardActions", CardPlace(), kit),
        .Substitution = substitution,
        .SubstitutionCard = Put<TeamMemberCardDisplay>(waitingPlace, "Card", CardPlace(), kit),
        .CancelSubstitution = ui.TextButton(substitution, "Cancel", cancel, "Cancel", Red).Button,
        .BarBacking = UpperBarBacking(screen),
    };
}

} // namespace vexa
