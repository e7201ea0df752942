#pragma once

#include "client/home-menu/marbles/MarbleShopElementDisplay.h"
#include "client/home-menu/shop/StoreGallery.h"
#include "client/toolkit/gallery/GalleryElementGroup.h"
#include "shared/economy/MarblePointer.h"

namespace vexa {

/// One kind of marble's place in the marble shop.
class MarbleShopItemElementRep final : public ElementRep<MarbleShopElementDisplay> {
public:
    MarbleShopItemElementRep(HomeMenuContext& menu, MarblePointer marble, float baseOffset)
        : ElementRep(baseOffset), _menu(menu), _marble(marble) {}

    void Refresh() override;

private:
    void DisplayElementObtained(MarbleShopElementDisplay& display) override;
    void OnPurchaseClicked(MarblePurchaseCount count);
    void OnCrushStockClicked();

    HomeMenuContext& _menu;
    MarblePointer _marble;
};

/// A poster for every kind of marble that was on sale or in stock when the menu was built.
class MarbleShopGalleryDisplay final : public StoreGallery {
public:
    MarbleShopGalleryDisplay(Node& node, HomeMenuContext& menu);

    void ChangeOffset(float offset) override;

private:
    void ManualEnable() override;

    GalleryElementGroup<MarbleShopItemElementRep, MarbleShopElementDisplay> _marblePosterGroup;
};

} // namespace vexa
