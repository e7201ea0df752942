#pragma once

#include "client/home-menu/displays/EntityItemDisplayHelper.h"
#include "client/toolkit/layout/UiKit.h"

namespace vexa {

class PriceDisplay;
class TeamMemberCardDisplay;

/// One of the things that the pop-up can hold. The pop-up takes its height from it.
struct PurchaseConfirmation_Piece {
    Node& Root;
    float PanelHeight;
};

/// A picture and how many of it there are.
struct PurchaseConfirmationDisplay_Small : PurchaseConfirmation_Piece {
    SplashRenderer& Splash;
    ImageRenderer& Image;
    Label& Count;
};

/// A marble, or a skin beside its look in a match.
struct PurchaseConfirmationDisplay_Large : PurchaseConfirmation_Piece {
    // The description stands below a skin, and between a marble and its count.
    static constexpr Vec2 SkinDescriptionPosition{0, -132};
    static constexpr Vec2 MarbleDescriptionPosition{48, 0};

    SplashRenderer& Splash;
    InGamePreviewView Preview;
    ImageRenderer& Image;
    Label& Count;
    Label& Description;
};

/// A card and the level that it will reach.
struct PurchaseConfirmationDisplay_Upgrade : PurchaseConfirmation_Piece {
    TeamMemberCardDisplay& Card;
    Label& Description;
};

/// The pop-up that asks before anything is paid for.
struct PurchaseConfirmationLayout {
    PopUpParts PopUp;
    PurchaseConfirmationDisplay_Small Small;
    PurchaseConfirmationDisplay_Large Large;
    PurchaseConfirmationDisplay_Upgrade Upgrade;
    ButtonBase& Cancel;
    ButtonBase& Confirm;
    PriceDisplay& Price;
};

PurchaseConfirmationLayout BuildPurchaseConfirmationLayout(Node& screen, const Toolkit& kit);

} // namespace vexa
