#pragma once

#include "client/data/player/ShopItemPointer.h"
#include "client/home-menu/shop/ShopLayout.h"
#include "client/toolkit/gallery/DisplayBase.h"
#include "shared/records/Content.h"

namespace vexa {

struct HomeMenuContext;

/// An offer of the shop, with its price. It turns gray once it is sold out.
class ShopItemElementDisplay : public DisplayBase {
public:
    /// The name of the node that shows an offer.
    static std::string NodeName(ShopItemPointer pointer);

    Event<> Clicked;

    void SetShopDisplay(ShopItemPointer pointer, float xOffset);

protected:
    ShopItemElementDisplay(Node& node, const HomeMenuContext& menu) : DisplayBase(node), _menu(menu) {}

    /// For a kind's constructor. The frame must last as long as the display.
    void UseFrame(const ShopItemFrame& frame);
    /// Must leave nothing of the offer that it showed before.
    virtual void ShowContent(const Content& content, bool isPurchased) = 0;

    const HomeMenuContext& _menu;

private:
    const ShopItemFrame* _frame = nullptr;
};

/// Card points, a currency or a portrait, three to a row.
class CardItemDisplay final : public ShopItemElementDisplay {
public:
    CardItemDisplay(Node& node, const HomeMenuContext& menu);

private:
    void ShowContent(const Content& content, bool isPurchased) override;
    void ShowPicture(const Content& content) const;
    void ShowProgress(const Content& content, bool isPurchased) const;

    CardItemLayout _layout;
};

/// A skin or a card beside its look in a match, two to a row.
class PlacardItemDisplay final : public ShopItemElementDisplay {
public:
    PlacardItemDisplay(Node& node, const HomeMenuContext& menu);

private:
    void ShowContent(const Content& content, bool isPurchased) override;

    PlacardItemLayout _layout;
};

/// The pass or a skin, across the page.
class PosterItemDisplay final : public ShopItemElementDisplay {
public:
    PosterItemDisplay(Node& node, const HomeMenuContext& menu);

private:
    void ShowContent(const Content& content, bool isPurchased) override;
    void ShowFigure(Content::AsSkin skin, bool isPurchased) const;

    PosterItemLayout _layout;
};

} // namespace vexa
