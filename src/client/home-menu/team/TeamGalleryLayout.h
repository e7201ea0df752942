#pragma once

#include "client/home-menu/bars/UpperBarBacking.h"
#include "client/toolkit/layout/UiKit.h"

#include <optional>
#include <vector>

namespace vexa {

class TeamButtonCollection;
class TeamMemberCardDisplay;

/// The nodes of the team screen.
struct TeamGalleryLayout {
    /// Adds a card to `Cards`.
    TeamMemberCardDisplay& AddCard(const Toolkit& kit) const;
    /// Stretches the sheet to the bottom of the last card, and puts a heading over the top of the locked ones.
    void Fit(float lowestPoint, std::optional<float> lockedTop) const;
    void ScrollPanels(float offset) const;

    /// Takes the taps that nothing else does.
    ButtonBase& Back;

    /// The frame around the seats; the row of team buttons is at its pivot.
    Node& TeamOptionPanel;
    std::vector<ButtonParts> TeamButtons;
    Label& AverageElixirCost;
    ButtonBase& ClearTeam;

    /// The row above the collection, which carries the sheet that the collection lies on.
    Node& TeamOrderPanel;
    Node& Sheet;
    Label& LockedHeading;
    Label& CollectionCount;
    ButtonParts Filter;

    Node& Cards;
    TeamButtonCollection& Buttons;

    /// Shown in place of the collection while a card waits for a seat.
    Node& Substitution;
    TeamMemberCardDisplay& SubstitutionCard;
    ButtonBase& CancelSubstitution;

    UpperBarBacking BarBacking;
};

TeamGalleryLayout BuildTeamGalleryLayout(Node& screen, const Toolkit& kit);

} // namespace vexa
