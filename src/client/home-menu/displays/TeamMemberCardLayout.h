#pragma once

#include "client/toolkit/animations/TeamCardPressAnimation.h"
#include "client/toolkit/layout/UiKit.h"
#include "client/toolkit/renderers/TeamMemberRenderer.h"

namespace vexa {

/// The nodes of an owned card.
struct TeamMemberCardLayout {
    TeamMemberRenderer& Face;
    ButtonBase& Button;
    TeamCardPressAnimation& Press;
    /// Everything that a locked card does not show.
    Node& Details;
    Label& Points;
    Label& Elixir;
    Label& Level;
    ImageRenderer& ClassIcon;
};

TeamMemberCardLayout BuildTeamMemberCardLayout(Node& card, const Toolkit& kit);

} // namespace vexa
