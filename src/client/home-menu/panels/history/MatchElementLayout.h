#pragma once

#include "client/home-menu/panels/TeamSeats.h"

namespace vexa {

/// One row of the match history: the player's side on the left, the opponent's on the right.
struct MatchElementLayout {
    Label& Result;
    ButtonBase& Watch;
    Label& PlayerName;
    TeamSeats PlayerTeam;
    Label& EnemyName;
    Label& EnemyTrophies;
    TeamSeats EnemyTeam;
};

MatchElementLayout BuildMatchElementLayout(Node& row, const Toolkit& kit);

} // namespace vexa
