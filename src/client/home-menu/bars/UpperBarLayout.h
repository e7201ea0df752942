#pragma once

#include "client/toolkit/layout/UiKit.h"

namespace vexa {

struct CurrencyPanelLayout {
    Node& Root;
    ButtonBase& Button;
    Node& Icon;
    Label& Amount;
};

/// The player's name and picture, and the two counters, in a row along the top of the screen.
struct UpperBarLayout {
    /// Of the row's middle, from the top of the screen.
    static constexpr float RestingY = -75;

    Node& PlayerInfo;
    ButtonBase& PlayerInfoButton;
    SplashRenderer& ProfilePicture;
    Label& DisplayName;
    CurrencyPanelLayout Coins;
    CurrencyPanelLayout Gems;
};

UpperBarLayout BuildUpperBarLayout(Node& bar, const Toolkit& kit);

} // namespace vexa
