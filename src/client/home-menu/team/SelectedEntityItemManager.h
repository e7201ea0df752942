#pragma once

#include "platform/engine/scene/Component.h"

namespace vexa {

class ButtonBase;
struct EntityItemInstance;
struct HomeMenuContext;

/// Remembers the seat whose card the play screen and the stats screen show. An empty team has no such card.
class SelectedEntityItemManager final : public Component {
public:
    SelectedEntityItemManager(Node& node, HomeMenuContext& menu);

    Event<> SelectedEntityUpdated;

    int CurrentSelectedTeamMemberIndex() const { return _index; }
    /// Null for an empty team.
    const EntityItemInstance* CurrentSelectedEntityItem() const { return CardInSeat(_index); }

    /// A tap on its right half steps to the next seat, on its left half to the one before.
    void AddCenterButton(const ButtonBase& button);

    /// Does nothing for an empty seat.
    void SetSelectedTeamMemberIndex(int index);
    void ShiftSelectedTeamMemberIndex(bool rightDirection);
    /// Stays with its seat, unless that was emptied.
    void FollowTeamEdit();

    uint8_t SkinOfCurrentEntity() const;
    /// False for a skin that is not owned.
    bool SetSkinOfCurrentEntity(uint8_t skinIndex);

private:
    const EntityItemInstance* CardInSeat(int index) const;
    void FindAndSetSelectedCardToFirstNonEmptyEntity();

    HomeMenuContext& _menu;
    int _index = 0;
};

} // namespace vexa
