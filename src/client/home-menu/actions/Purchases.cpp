/*
 * Handles buying from the shop and crushing marbles, with payment or from stock. Each request is
 * checked by Refuses, confirmed in the popup, and carried out against the inventory in the popup's
 * callback. A shop item is done at that point, while a marble crush hands its state to a coroutine
 * that shows the animation, waits for the contents and gives them to the inventory.
 */
#include "client/data/DataContext.h"
#include "client/home-menu/HomeMenuContext.h"
#include "client/home-menu/confirmation/PurchaseConfirmationDisplay.h"
#include "client/home-menu/crush/CrushMarbleAnimation.h"
#include "client/home-menu/rewards/RewardDisplayManager.h"
#include "client/toolkit/Toolkit.h"
#include "core/GameLog.h"

namespace vexa {

void PlayerActions::PurchaseItem(ShopItemPointer pointer, OnSuccess onSuccess) {
    PlayerInventory& inventory = _menu.Data.Inventory;
    GameLog::Info("HomeOrchestrator: Trying to PurchaseItem");
    if (Refuses(inventory.IsItemPurchasable(pointer), "HomeOrchestrator: Item is not purchasable")) return;

    _menu.Kit.AudioPlayer.PlayReusableSound(ClipType::Open);
    GameLog::Info("HomeOrchestrator: Item is purchasable");
    GameLog::Info("HomeOrchestrator: Requesting manual confirmation");

    // onSuccess is copied into the callback, which outlives this call; `inventory` stays a
    // reference into _menu.Data.
    Confirmation().SetStorePurchaseConfirmation(inventory.GetShopItem(pointer).value(), [=, this, &inventory] {
        GameLog::Info("HomeOrchestrator: Confirmed. Trying to purchase. This should be successful");
        const auto result = inventory.TryPurchaseShopItem(pointer);
        GameLog::Info("HomeOrchestrator: {}", result.IsSuccess() ? "Successfully purchased" : "Failed to purchase");
        if (!Fails(result) && onSuccess) onSuccess();
    });
}

void PlayerActions::PurchaseAndCrushMarble(MarblePointer marble, MarblePurchaseCount count, OnSuccess onSuccess) {
    PlayerInventory& inventory = _menu.Data.Inventory;
    if (Refuses(inventory.IsMarblePurchasable(marble, count), "Marble is not purchasable")) return;

    // A missing offer stops the action before the popup opens, so the callback can read *offer
    // without a test.
    const std::optional<MarbleShopItem> offer = inventory.TryGetMarbleShop(marble);
    if (!offer) return _menu.Navigation.SetMemoMessage("Marble Shop doesn't exist");

    Confirmation().SetMarblePurchaseConfirmation(*offer, count, [=, this, &inventory] {
        const auto crush = inventory.PurchaseAndCrushMarble(marble, count);
        if (Fails(crush)) return;

        // The price comes off the display only after the purchase has succeeded, and is worked out
        // from the offer that was confirmed.
        _menu.Screens.Rewards->ReduceCurrencyAfterMarblePurchase(offer->GetCost(count));
        const int marbles = MarbleShopItem::GetPurchaseCount(count);
        _tasks.Start(ProcessMarbleCrushAndHandleAnimation(marble, marbles, onSuccess, *crush.Result));
    });
}

void PlayerActions::CrushStockMarble(MarblePointer marble, OnSuccess onSuccess) {
    PlayerInventory& inventory = _menu.Data.Inventory;
    if (Refuses(inventory.IsMarbleStockCrushable(marble), "Marble is not crushable")) return;

    const std::optional<Content> stock = inventory.TryGetMarbleStock(marble);
    if (!stock) return _menu.Navigation.SetMemoMessage("Marble Stock doesn't exist");

    Confirmation().SetCrushStockMarbleConfirmation(*stock, [=, this, &inventory] {
        const auto crush = inventory.CrushMarbleInStock(marble);
        if (Fails(crush)) return;

        // `stock` was read before the confirmation, so its Count is the number the player agreed
        // to crush.
        _tasks.Start(ProcessMarbleCrushAndHandleAnimation(marble, stock->Count, onSuccess, *crush.Result));
    });
}

Task<> PlayerActions::ProcessMarbleCrushAndHandleAnimation(MarblePointer marble, int count, OnSuccess onSuccess,
                                                           CrushInventoryActionState state) {
    CrushMarbleAnimation& animation = *_menu.Screens.Crush;
    _menu.Navigation.CanvasTransitionProxy(TopCanvas::CrushMarbleAnimationDisplay, MainCanvas::MarbleShop);
    // The animation is set up with the marble count before the wait, because the contents are not
    // known yet.
    animation.InitializeAnimation(marble.MarbleType, marble.SecondaryId, count);

    const CrushResult result = co_await state.CrushResultTask;
    // Any error closes the animation, since there is nothing to reveal; onSuccess is not called
    // and the inventory gets no contents.
    if (Fails(result)) {
        animation.CancelCrushAndToggleBack();
        co_return;
    }

    const std::vector<Content>& contents = *result.Result;
    _menu.Data.Inventory.ProcessSuccessfulMarbleOpen(contents);
    if (onSuccess) onSuccess();

    for (const Content& content : contents) GameLog::Info("{}", content.ToDebugString());
    animation.SetResult(contents, [this] { _menu.Navigation.BackTransitionProxy(); });
}

} // namespace vexa
