#pragma once

#include "client/toolkit/layout/UiKit.h"

namespace vexa {

/// One row of a list of players.
struct PlayerElementLayout {
    /// How far a rank pushes the picture and the name to the right.
    static constexpr float RankingWidth = 58;

    SplashRenderer& Panel;
    ButtonBase& Button;
    Label& Ranking;
    /// Holds the picture, the name and the login time.
    Node& Player;
    SplashRenderer& Picture;
    Label& DisplayName;
    Label& LoginTime;
    Label& TrophyCount;
};

PlayerElementLayout BuildPlayerElementLayout(Node& row, const Toolkit& kit);

} // namespace vexa
