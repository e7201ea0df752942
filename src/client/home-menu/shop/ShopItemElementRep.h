#pragma once

#include "client/home-menu/shop/ShopItemElementDisplay.h"
#include "client/toolkit/gallery/ElementRep.h"

namespace vexa {

/// One offer's place in the shop. A tap on its display starts the purchase.
class ShopItemElementRep final : public ElementRep<ShopItemElementDisplay> {
public:
    ShopItemElementRep(HomeMenuContext& menu, ShopItemPointer pointer, Vec2 position)
        : ElementRep(position.y), _menu(menu), _pointer(pointer), _xOffset(position.x) {}

    void Refresh() override;

private:
    void DisplayElementObtained(ShopItemElementDisplay& display) override;
    void Purchase();
    void OnLocalProcessComplete();

    HomeMenuContext& _menu;
    ShopItemPointer _pointer;
    float _xOffset;
};

} // namespace vexa
