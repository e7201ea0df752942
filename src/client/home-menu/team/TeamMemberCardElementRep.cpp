/*
 * Keeps the state of one gallery card (index, place, selection, visibility) apart from the display
 * that draws it, which it may or may not have at a given time. Each setter stores its value first
 * and touches the display only if there is one. When a display arrives, DisplayElementObtained
 * names it, hooks up its clicks and applies the stored state through Refresh.
 */
#include "client/home-menu/team/TeamMemberCardElementRep.h"

#include "client/home-menu/team/TeamDisplayDimensions.h"
#include "client/toolkit/display/EntityDisplayData.h"
#include "shared/economy/Inventory.h"

namespace vexa {

// The inventory and the event are kept by reference and must outlive the card. The inventory is
// asked anew on each call, so an unlock is noticed without copying anything.
TeamMemberCardElementRep::TeamMemberCardElementRep(EIT eit, const Inventory& inventory, ClickEvent& cardClicked)
    : ElementRep(0), _data(EntityDisplayData::GetData(eit)), _inventory(inventory), _cardClicked(cardClicked) {}

EIT TeamMemberCardElementRep::EntityItemType() const {
    return _data.EntityType;
}

const EntityItemInstance* TeamMemberCardElementRep::Instance() const {
    return _inventory.GetEntityItemInstance(_data.EntityType);
}

bool TeamMemberCardElementRep::IsReadyToUpgrade() const {
    // The first test guards the second, as a locked card has no instance.
    return IsUnlocked() && Instance()->CanLevelUp();
}

void TeamMemberCardElementRep::SetIndex(int index) {
    // The lock state is read here, so a card that gets unlocked moves up only when its index is
    // set again. Index 13 with eight seats is column 1, row 1: x 242.5 and y -762.5, or -837.5
    // while locked.
    const Vec2 position = TeamDisplayDimensions::GetEntityPosition(index, !IsUnlocked());
    _index = index;
    _xPosition = position.x;
    OverrideBaseOffset(position.y);
    if (IsOccupied()) ElementDisplay()->SetXPosition(_xPosition);
}

void TeamMemberCardElementRep::SetElementVisualState(bool isShown) {
    _isShown = isShown;
    Refresh();
}

void TeamMemberCardElementRep::Refresh() {
    if (!IsOccupied()) return;

    if (_isShown) {
        ElementDisplay()->SetDisplay(Instance(), _data, _isSelected, _xPosition);
    } else {
        ElementDisplay()->TurnOffVisualState();
    }
}

void TeamMemberCardElementRep::SetSelectedState(bool isSelected) {
    _isSelected = isSelected;
    if (!IsOccupied()) return;

    TeamCardPressAnimation& press = ElementDisplay()->PressAnimation();
    isSelected ? press.PressedToSelected() : press.ToNormal();
}

void TeamMemberCardElementRep::DisplayElementObtained(TeamMemberCardDisplay& display) {
    display.GetNode().SetName(_data.DisplayName);
    ListenWhileShown(display.Clicked, [this] { _cardClicked.Raise(*this); });
    Refresh();
}

} // namespace vexa
