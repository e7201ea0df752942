#pragma once

#include "client/home-menu/team/TeamMemberCardElementRep.h"
#include "client/toolkit/gallery/GalleryElementGroup.h"

#include <optional>

namespace vexa {

struct Team;

/// What the team gallery is waiting for.
enum class TeamEditMode {
    Normal,
    /// The team is full, and a card of the collection waits to be told whose seat it takes.
    Substitution,
};

/// Every card of the game in its place: the team's in their seats, then the rest of the collection, then the locked.
class CardGallery final : public GalleryElementGroup<TeamMemberCardElementRep, TeamMemberCardDisplay> {
public:
    CardGallery(Factory createCard, GalleryRange visible, const Inventory& inventory);

    TeamMemberCardElementRep::ClickEvent CardClicked;

    /// Gives each card its place, from the team, what the player owns now, and the order.
    void Arrange(const Team& team);

    /// Takes effect with the next `Arrange`.
    void IncrementSort();
    std::string_view SortTag() const;

    void ChangeMode(TeamEditMode mode);

    int UnlockedCount() const;
    /// The bottom edge of the lowest card, unscrolled.
    float LowestCardPoint() const;
    /// The top edge of the first locked card, unscrolled.
    std::optional<float> HighestLockedPoint() const;

private:
    size_t _sortIndex = 0;
};

} // namespace vexa
