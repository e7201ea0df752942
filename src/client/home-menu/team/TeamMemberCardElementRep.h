#pragma once

#include "client/home-menu/displays/TeamMemberCardDisplay.h"
#include "client/toolkit/gallery/ElementRep.h"
#include "shared/records/C.h"
#include "shared/records/EIT.h"

namespace vexa {

struct Inventory;

/// One card of the team gallery, owned or not, wherever it lies at the moment.
class TeamMemberCardElementRep final : public ElementRep<TeamMemberCardDisplay> {
public:
    using ClickEvent = Event<TeamMemberCardElementRep&>;

    TeamMemberCardElementRep(EIT eit, const Inventory& inventory, ClickEvent& cardClicked);

    EIT EntityItemType() const;
    /// Null while the card is locked.
    const EntityItemInstance* Instance() const;

    bool IsUnlocked() const { return Instance() != nullptr; }
    bool IsReadyToUpgrade() const;

    int Index() const { return _index; }
    bool IsTeam() const { return _index < C::TeamMemberCount; }
    void SetIndex(int index);

    void SetElementVisualState(bool isShown);
    void Refresh() override;

    /// Also lets the card stand out, or sink back.
    void SetSelectedState(bool isSelected);

private:
    void DisplayElementObtained(TeamMemberCardDisplay& display) override;

    const EntityDisplayData& _data;
    const Inventory& _inventory;
    ClickEvent& _cardClicked;
    int _index = C::TeamMemberCount;
    float _xPosition = 0;
    bool _isSelected = false;
    bool _isShown = true;
};

} // namespace vexa
