#pragma once

#include "client/home-menu/displays/EntityItemDisplayHelper.h"
#include "client/toolkit/layout/UiKit.h"

namespace vexa {

class MarbleShopPanelRenderer;
class PriceDisplay;

/// A button that says what it does above what that costs.
struct PurchaseButtonComponents {
    Node& Root;
    ButtonBase& Button;
    Label& TitleText;
    PriceDisplay& Price;
};

/// The poster of one kind of marble.
struct MarbleShopLayout {
    static constexpr Vec2 Size{600, 300};
    /// The three places for a button, from the poster's right edge.
    static constexpr float RightButtonX = -86;
    static constexpr float MiddleButtonX = -236;
    static constexpr float LeftButtonX = -386;

    MarbleShopPanelRenderer& Splash;
    ButtonBase& PanelButton;
    /// They stand behind the buttons.
    MainEntityView Partner;
    MainEntityView Star;
    ImageRenderer& Marble;
    Label& Name;
    PurchaseButtonComponents Crush;
    PurchaseButtonComponents Single;
    PurchaseButtonComponents Multi;
};

MarbleShopLayout BuildMarbleShopLayout(Node& poster, const Toolkit& kit);

} // namespace vexa
