/*
 * Keeps the index of one seat of the current team and tells listeners when the seat or its card
 * may have changed. The card itself is not stored but looked up through the team and the inventory
 * at each request. Stepping passes over empty seats, and a change of team starts again from the
 * first filled one.
 */
#include "client/home-menu/team/SelectedEntityItemManager.h"

#include "client/data/DataContext.h"
#include "client/home-menu/HomeMenuContext.h"
#include "client/toolkit/Toolkit.h"
#include "client/toolkit/buttons/ButtonBase.h"
#include "client/toolkit/helpers/SD.h"

namespace vexa {

SelectedEntityItemManager::SelectedEntityItemManager(Node& node, HomeMenuContext& menu) : Component(node), _menu(menu) {
    Listen(menu.Data.Profile.TeamIndexChanged, [this] { FindAndSetSelectedCardToFirstNonEmptyEntity(); });
    FindAndSetSelectedCardToFirstNonEmptyEntity();
}

void SelectedEntityItemManager::AddCenterButton(const ButtonBase& button) {
    Listen(button.Clicked, [this] {
        // Goes by where the touch began, not where it ended. The exact middle counts as left.
        ShiftSelectedTeamMemberIndex(_menu.Kit.TouchInput.InitialScreenPosition().x > SD::ScreenUiWidth / 2);
    });
}

void SelectedEntityItemManager::SetSelectedTeamMemberIndex(int index) {
    if (!CardInSeat(index)) return;

    _index = index;
    // Raised even if the seat was selected already, which `StatsDisplay` relies on to redraw after
    // dropping its override.
    SelectedEntityUpdated.Raise();
}

void SelectedEntityItemManager::ShiftSelectedTeamMemberIndex(bool rightDirection) {
    for (int step = 1; step <= C::TeamMemberCount; ++step) {
        // Adding the count keeps the left side of `%` from going negative: one step left from seat
        // 0 gives the last seat. The final step comes back to the start, so a sole card is
        // selected again.
        const int seat = (_index + (rightDirection ? step : -step) + C::TeamMemberCount) % C::TeamMemberCount;
        if (!CardInSeat(seat)) continue;

        SetSelectedTeamMemberIndex(seat);
        _menu.Kit.AudioPlayer.PlayReusableSound(ClipType::Switch);
        return;
    }
}

void SelectedEntityItemManager::FollowTeamEdit() {
    // The seat may hold another card now, so listeners are told even when the index stays.
    CardInSeat(_index) ? SelectedEntityUpdated.Raise() : FindAndSetSelectedCardToFirstNonEmptyEntity();
}

uint8_t SelectedEntityItemManager::SkinOfCurrentEntity() const {
    return _menu.Data.Profile.CurrentTeam().TeamMembers.at(_index).Skin;
}

bool SelectedEntityItemManager::SetSkinOfCurrentEntity(uint8_t skinIndex) {
    return _menu.Data.Profile.SetSkinOfTeamMember(_index, skinIndex);
}

const EntityItemInstance* SelectedEntityItemManager::CardInSeat(int index) const {
    const EIT eit = _menu.Data.Profile.CurrentTeam().TeamMembers.at(index).EntityItemType;
    return _menu.Data.Inventory.GetEntityItemInstance(eit);
}

// The search stops at the last seat, so `_index` stays in range for an empty team, with no card
// behind it.
void SelectedEntityItemManager::FindAndSetSelectedCardToFirstNonEmptyEntity() {
    _index = 0;
    while (_index < C::TeamMemberCount - 1 && !CardInSeat(_index)) ++_index;
    SelectedEntityUpdated.Raise();
}

} // namespace vexa
