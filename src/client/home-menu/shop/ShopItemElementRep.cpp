/*
 * Ties one offer to whichever display the gallery lends it. Getting a display hooks its click to
 * the purchase and draws the offer; once the purchase is processed locally, the offer is redrawn
 * and the rewards screen is told.
 */
#include "client/home-menu/shop/ShopItemElementRep.h"

#include "client/home-menu/HomeMenuContext.h"
#include "client/home-menu/rewards/RewardDisplayManager.h"

namespace vexa {

void ShopItemElementRep::Refresh() {
    if (IsOccupied()) ElementDisplay()->SetShopDisplay(_pointer, _xOffset);
}

void ShopItemElementRep::DisplayElementObtained(ShopItemElementDisplay& display) {
    ListenWhileShown(display.Clicked, [this] { Purchase(); });
    Refresh();
}

void ShopItemElementRep::Purchase() {
    _menu.Actions.PurchaseItem(_pointer, [this] { OnLocalProcessComplete(); });
}

void ShopItemElementRep::OnLocalProcessComplete() {
    Refresh();

    RewardDisplayManager::Source source;
    // The display may be gone by the time this callback runs; the source then keeps its default
    // value.
    if (IsOccupied()) source = ElementDisplay()->GetNode().WorldBounds().Center();
    _menu.Screens.Rewards->OnShopItemProcessedLocally(_pointer, source);
}

} // namespace vexa
