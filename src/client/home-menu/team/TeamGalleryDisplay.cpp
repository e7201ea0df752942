/*
 * Runs the team screen: taps on cards and buttons edit the profile's current team, and the screen
 * is then laid out anew from the profile. An edit is written to the profile first and then passes
 * through OnTeamEdited to Redraw, which arranges the cards, refits the sheet and scroll limits,
 * and refreshes the captions. Two pointers carry the state between taps: the selected card, whose
 * buttons are open, and the card that waits to replace a seat. While a card waits, a new touch
 * does not scroll the gallery.
 */
#include "client/home-menu/team/TeamGalleryDisplay.h"

#include "client/data/DataContext.h"
#include "client/home-menu/HomeMenuContext.h"
#include "client/home-menu/navigation/MenuTransition.h"
#include "client/home-menu/team/SelectedEntityItemManager.h"
#include "client/home-menu/team/TeamButtonCollection.h"
#include "client/toolkit/Toolkit.h"
#include "client/toolkit/display/EntityDisplayData.h"

#include <fmt/core.h>

#include <cmath>

namespace vexa {
namespace {

/// Room for the buttons of a card in the last row.
constexpr float BonusBotOffset = 180;

} // namespace

// _layout has to be initialised before _cardGallery, whose callback adds cards through it. The
// closing Redraw uses the gallery, the buttons and the element group, so it comes last.
TeamGalleryDisplay::TeamGalleryDisplay(Node& node, HomeMenuContext& menu)
    : GalleryDisplayBase(node, menu.Kit.TouchInput, CanvasStateOf(node), false),
      _menu(menu),
      _layout(BuildTeamGalleryLayout(node, menu.Kit)),
      _cardGallery([this]() -> auto& { return _layout.AddCard(_menu.Kit); }, Limits().Rect, menu.Data.Inventory),
      _miscElementGroup(Limits().Rect) {
    _miscElementGroup.AddElement(_layout.Buttons);

    Listen(_cardGallery.CardClicked, [this](Card& card) { OnCardClicked(card); });
    Listen(_layout.Buttons.AddRemoveClicked, [this] { AddRemoveAction(); });
    Listen(_layout.Buttons.InfoClicked, [this] { ViewAction(); });
    Listen(_layout.Buttons.UpgradeClicked, [this] { UpgradeAction(); });
    Listen(_layout.Buttons.VisualStateEnabled, [this] { OnVisualStateEnabled(); });

    for (int team = 0; team < C::TeamCount; ++team) {
        Listen(_layout.TeamButtons[team].Button.Clicked, [this, team] { ChangeTeam(team); });
    }
    Listen(_layout.ClearTeam.Clicked, [this] { ClearTeam(); });
    Listen(_layout.Filter.Button.Clicked, [this] { IncrementFilterType(); });
    Listen(_layout.Back.Clicked, [this] { OnBackButtonClicked(); });
    Listen(_layout.CancelSubstitution.Clicked, [this] { OnBackButtonClicked(); });

    Redraw(AdditionalTopOffset);
}

// Empty seats count in neither the sum nor the divisor: costs of 3, 4 and 4 give 11 / 3, about
// 3.67, however many seats are free.
float TeamGalleryDisplay::AverageElixirCost(const Team& team) {
    int total = 0;
    int count = 0;
    for (const TeamMember& member : team.TeamMembers) {
        if (member.EntityItemType == EIT::Null) continue;
        total += EntityDisplayData::GetData(member.EntityItemType).ElixirCost();
        ++count;
    }
    return count == 0 ? 0 : static_cast<float>(total) / static_cast<float>(count);
}

// Cards, buttons and panels take the same offset and so stay aligned. The bar backing gets the
// distance from the lower limit instead, which is 0 while the gallery rests at its top.
void TeamGalleryDisplay::ChangeOffset(float offset) {
    GalleryDisplayBase::ChangeOffset(offset);
    _cardGallery.MoveReps(offset, true);
    _miscElementGroup.MoveElements(offset, true);
    _layout.ScrollPanels(offset);
    _layout.BarBacking.SetScrolled(offset - Limits().Offset.Lower);
}

// Draws again because the team or the inventory may have changed while the screen was off. The
// scroll position is kept as far as the new limits allow.
void TeamGalleryDisplay::ManualEnable() {
    GalleryDisplayBase::ManualEnable();
    Redraw(CurrentOffset());
}

void TeamGalleryDisplay::ManualDisable() {
    SetSubstitutionCard(nullptr);
    DeselectCard();
    _followsTouch = false;
    GalleryDisplayBase::ManualDisable();
}

void TeamGalleryDisplay::OnInputDown(Vec2 position) {
    // Decided once per touch: press and release look only at this flag, so a touch refused here
    // stays refused until the next one.
    _followsTouch = !_substitutionTeamMemberRep && _menu.Transition.IsAcceptingInput();
    if (_followsTouch) GalleryDisplayBase::OnInputDown(position);
}

void TeamGalleryDisplay::OnInputPress(Vec2 position, InputDirection direction) {
    if (_followsTouch) GalleryDisplayBase::OnInputPress(position, direction);
}

void TeamGalleryDisplay::OnInputRelease(Vec2 position, float velocity, InputDirection direction) {
    if (_followsTouch) GalleryDisplayBase::OnInputRelease(position, velocity, direction);
}

void TeamGalleryDisplay::OnCardClicked(Card& card) {
    if (_substitutionTeamMemberRep && card.IsTeam())
        return SetSeat(card.Index(), _substitutionTeamMemberRep->EntityItemType());
    // While a card waits, a tap outside the seats only clicks, and so does a tap on a locked card
    // at any time. A selected card is therefore unlocked.
    if (_substitutionTeamMemberRep || !card.IsUnlocked()) return PlaySound(ClipType::Click);

    // Must be read before DeselectCard clears the pointer. A second tap on the selected card
    // closes it and selects nothing.
    const bool wasSelected = &card == _selectedTeamMemberRep;
    PlaySound(wasSelected ? ClipType::Close : ClipType::Click);
    DeselectCard();
    if (wasSelected) return;

    _selectedTeamMemberRep = &card;
    card.SetSelectedState(true);
    _layout.Buttons.OpenButtonCollectionAt(card);

    // The offset at which the open buttons end AdditionalBotOffset above the bottom. With a height
    // of 800, a lowest point of -900 and a bottom offset of 100 it is 200, which lifts that edge
    // to -700. The gallery slides only if it is short of this, and not past its upper limit.
    const float clearOfLowerBar = AdditionalBotOffset - Limits().Height - _layout.Buttons.LowestPoint();
    if (CurrentOffset() < clearOfLowerBar) SlideToOffset(std::min(clearOfLowerBar, Limits().Offset.Upper));
}

void TeamGalleryDisplay::OnBackButtonClicked() {
    PlaySound(ClipType::Close);
    DeselectCard();
    SetSubstitutionCard(nullptr);
}

void TeamGalleryDisplay::OnVisualStateEnabled() const {
    if (_selectedTeamMemberRep && _selectedTeamMemberRep->IsOccupied()) {
        _selectedTeamMemberRep->ElementDisplay()->GetNode().BringToFront();
    }
}

void TeamGalleryDisplay::AddRemoveAction() {
    // Taken before DeselectCard sets the pointer to null. A seated card leaves its seat, any other
    // goes to the first empty seat, and with no seat free it becomes the waiting card.
    Card& card = *_selectedTeamMemberRep;
    DeselectCard();
    _layout.Buttons.ForceCloseButtons();
    if (card.IsTeam()) return SetSeat(card.Index(), EIT::Null);

    const auto& seats = _menu.Data.Profile.CurrentTeam().TeamMembers;
    const auto empty = std::ranges::find(seats, EIT::Null, &TeamMember::EntityItemType);
    if (empty != seats.end()) return SetSeat(static_cast<int>(empty - seats.begin()), card.EntityItemType());

    PlaySound(ClipType::Open);
    SetSubstitutionCard(&card);
    // Back to the top, because the player now has to tap one of the seats.
    ChangeOffset(Limits().Offset.Lower);
}

void TeamGalleryDisplay::ViewAction() const {
    const Card& card = *_selectedTeamMemberRep;
    if (card.IsTeam()) {
        // The index of a team card is its seat number; a card in the collection is identified by
        // its type instead.
        _menu.Navigation.StatCanvasTransitionTeam(card.Index(), MainCanvas::Team);
    } else {
        _menu.Navigation.StatCanvasTransitionNonTeam(card.EntityItemType(), MainCanvas::Team);
    }
}

void TeamGalleryDisplay::UpgradeAction() const {
    _menu.Actions.SetEntityUpgradeConfirmationDisplayFromTeamCanvas(_selectedTeamMemberRep->EntityItemType());
}

void TeamGalleryDisplay::ChangeTeam(int teamIndex) {
    _menu.Data.Profile.SetTeamIndex(teamIndex);
    OnTeamEdited();
}

void TeamGalleryDisplay::ClearTeam() {
    for (int seat = 0; seat < C::TeamMemberCount; ++seat)
        _menu.Data.Profile.SetTeamMemberOfCurrentTeam(seat, EIT::Null);
    // Once after the loop, so that clearing the team costs one sound and one redraw, not one for
    // each seat.
    OnTeamEdited();
}

void TeamGalleryDisplay::SetSeat(int seat, EIT eit) {
    _menu.Data.Profile.SetTeamMemberOfCurrentTeam(seat, eit);
    OnTeamEdited();
}

void TeamGalleryDisplay::OnTeamEdited() {
    PlaySound(ClipType::CardChange);
    _menu.Screens.SelectedEntity->FollowTeamEdit();
    Redraw(Limits().Offset.Lower);
}

void TeamGalleryDisplay::IncrementFilterType() {
    PlaySound(ClipType::CardChange);
    _cardGallery.IncrementSort();
    Redraw(CurrentOffset());
}

// Switches the gallery mode, the panel and the sheet together. The locked heading is hidden while
// a card waits. A card passed here must be unlocked, since its instance is dereferenced; that
// holds because it was the selected card.
void TeamGalleryDisplay::SetSubstitutionCard(Card* card) {
    _substitutionTeamMemberRep = card;
    _cardGallery.ChangeMode(card ? TeamEditMode::Substitution : TeamEditMode::Normal);
    _layout.Substitution.SetActive(card != nullptr);
    _layout.Fit(_cardGallery.LowestCardPoint(), card ? std::nullopt : _cardGallery.HighestLockedPoint());
    if (card) _layout.SubstitutionCard.SetBasicDisplay(*card->Instance());
}

void TeamGalleryDisplay::DeselectCard() {
    if (Card* card = std::exchange(_selectedTeamMemberRep, nullptr)) card->SetSelectedState(false);
    _layout.Buttons.CloseButtons();
}

// The order matters: Arrange gives the cards their places, the fit and the scroll limits are
// derived from those, and only then can the offset be clamped. If the upper limit shrinks to 300,
// an old offset of 500 becomes 300.
void TeamGalleryDisplay::Redraw(float offset) {
    DeselectCard();
    _layout.Buttons.ForceCloseButtons();
    _cardGallery.Arrange(_menu.Data.Profile.CurrentTeam());
    SetSubstitutionCard(nullptr);

    FitOffsetLimits(AdditionalTopOffset, _cardGallery.LowestCardPoint(), BonusBotOffset + AdditionalBotOffset);
    ChangeOffset(std::clamp(offset, Limits().Offset.Lower, Limits().Offset.Upper));
    UpdateText();
}

void TeamGalleryDisplay::UpdateText() const {
    const PlayerProfile& profile = _menu.Data.Profile;
    for (int team = 0; team < C::TeamCount; ++team) {
        const bool isCurrent = team == profile.TeamIndex;
        SplashRenderer& face = _layout.TeamButtons[team].Face;
        face.SetColorIndex(isCurrent ? GlobalColorIndex::Yellow : GlobalColorIndex::Orange);
        face.SetSDF(isCurrent ? CardShapes::SmallNoGlare : CardShapes::Small);
    }

    // Rounds to one decimal, and the format drops a trailing zero: 3.67 becomes 36.7, then 37, and
    // shows as 3.7, while 3.0 shows as 3.
    _layout.AverageElixirCost.SetText(
        fmt::format("{:g}", std::round(10 * AverageElixirCost(profile.CurrentTeam())) / 10));
    _layout.CollectionCount.SetText(fmt::format("Unlocked: {}/{}", _cardGallery.UnlockedCount(), C::TotalUnitCount));
    _layout.Filter.Caption.SetText(_cardGallery.SortTag());
}

void TeamGalleryDisplay::PlaySound(ClipType clip) const {
    _menu.Kit.AudioPlayer.PlaySound(clip);
}

} // namespace vexa
