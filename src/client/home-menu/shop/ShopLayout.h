#pragma once

#include "client/home-menu/displays/EntityItemDisplayHelper.h"
#include "client/toolkit/layout/UiKit.h"

namespace vexa {

class PriceDisplay;
class TeamMemberRenderer;

/// The ribbon above a group of offers.
struct ShopBannerLayout {
    static constexpr Vec2 Size{600, 140};

    BannerParts Banner;
    SplashRenderer& TimePanel;
    Node& Clock;
    Label& Time;
};

/// What every kind of offer has.
struct ShopItemFrame {
    CardRenderer& Card;
    ButtonBase& Button;
    PriceDisplay& Price;
    /// Takes the price's place.
    Node& SoldOut;
};

struct CardItemLayout {
    static constexpr Vec2 Size{180, 280};

    ShopItemFrame Frame;
    SplashRenderer& CountPanel;
    Label& Count;
    // One of three pictures.
    PatternRenderer& CurrencyBackground;
    ImageRenderer& CurrencyImage;
    SplashRenderer& Splash;
    TeamMemberRenderer& Member;
    /// Holds the level and the experience.
    Node& Progress;
    Label& Level;
    Label& Experience;
};

struct PlacardItemLayout {
    static constexpr Vec2 Size{290, 290};

    ShopItemFrame Frame;
    Label& Name;
    TeamMemberRenderer& Member;
    InGamePreviewView Preview;
};

struct PosterItemLayout {
    static constexpr Vec2 Size{600, 300};

    ShopItemFrame Frame;
    Label& Name;
    /// For a skin that has no art of its own.
    MainEntityView Figure;
    InGamePreviewView Preview;
};

// Each fills a node of its layout's size.
ShopBannerLayout BuildShopBannerLayout(Node& row, const Toolkit& kit);
CardItemLayout BuildCardItemLayout(Node& tile, const Toolkit& kit);
PlacardItemLayout BuildPlacardItemLayout(Node& tile, const Toolkit& kit);
PosterItemLayout BuildPosterItemLayout(Node& tile, const Toolkit& kit);

} // namespace vexa
