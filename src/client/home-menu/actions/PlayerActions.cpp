/*
 * Carries out what the menu asks for on the player's data, and reports how it went. A paid action
 * first checks with the inventory, then opens the confirmation and leaves it a callback; the
 * change itself, with its own check of the result, happens when that callback runs. Work that must
 * wait for an answer runs as a coroutine started in _tasks. An error result is handed to Fails,
 * which logs and toasts it, but a crush that stays queued gets a message of its own.
 */
#include "client/home-menu/actions/PlayerActions.h"

#include "client/data/DataContext.h"
#include "client/home-menu/HomeMenuContext.h"
#include "client/home-menu/actions/FailureWords.h"
#include "client/home-menu/confirmation/PurchaseConfirmationDisplay.h"
#include "client/home-menu/crush/CrushMarbleAnimation.h"
#include "client/home-menu/navigation/MenuTransition.h"
#include "client/home-menu/rewards/RewardDisplayManager.h"
#include "client/home-menu/stats/StatsDisplay.h"
#include "client/toolkit/Toolkit.h"
#include "core/GameLog.h"

namespace vexa {

void PlayerActions::PurchaseItem(ShopItemPointer pointer, const OnSuccess& onSuccess) {
    PlayerInventory& inventory = _menu.Data.Inventory;
    GameLog::Info("HomeOrchestrator: Trying to PurchaseItem");
    // A sold-out offer is said to be sold out, whatever the player could pay, and goes no further.
    const LoadResult<> purchasable =
        inventory.IsPurchased(pointer) ? DorvoError::ItemAlreadyPurchased : inventory.IsItemPurchasable(pointer);
    if (Refuses(purchasable, "HomeOrchestrator: Item is not purchasable")) return;

    _menu.Kit.AudioPlayer.PlayReusableSound(ClipType::Open);
    GameLog::Info("HomeOrchestrator: Item is purchasable");
    GameLog::Info("HomeOrchestrator: Requesting manual confirmation");

    // The callback runs after this method has returned, so [=] copies the pointer and onSuccess,
    // though onSuccess came by reference. The inventory is captured by reference and has to
    // outlive the popup.
    Confirmation().SetStorePurchaseConfirmation(inventory.GetShopItem(pointer).value(), [=, this, &inventory] {
        GameLog::Info("HomeOrchestrator: Confirmed. Trying to purchase. This should be successful");
        const auto result = inventory.TryPurchaseShopItem(pointer);
        GameLog::Info("HomeOrchestrator: {}", result.IsSuccess() ? "Successfully purchased" : "Failed to purchase");
        // Fails comes first for its toast, and an empty onSuccess is skipped because calling it
        // would throw.
        if (!Fails(result) && onSuccess) onSuccess();
    });
}

void PlayerActions::PurchaseAndCrushMarble(MarblePointer marble, MarblePurchaseCount count,
                                           const OnSuccess& onSuccess) {
    PlayerInventory& inventory = _menu.Data.Inventory;
    if (Refuses(inventory.IsMarblePurchasable(marble, count), "Marble is not purchasable")) return;

    const std::optional<MarbleShopItem> offer = inventory.TryGetMarbleShop(marble);
    // The offer is looked up apart from the check, so an empty optional ends the action here,
    // before the popup opens and *offer is read.
    if (!offer) return _menu.Navigation.SetMemoMessage("This offer is no longer in the shop.");

    Confirmation().SetMarblePurchaseConfirmation(*offer, count, [=, this, &inventory] {
        const auto crush = inventory.PurchaseAndCrushMarble(marble, count);
        if (Fails(crush)) return;

        _menu.Screens.Rewards->ReduceCurrencyAfterMarblePurchase(offer->GetCost(count));
        const int marbles = MarbleShopItem::GetPurchaseCount(count);
        // The callback is no coroutine and cannot wait, so the rest runs in _tasks.
        _tasks.Start(ProcessMarbleCrushAndHandleAnimation(marble, marbles, onSuccess, *crush.Result));
    });
}

void PlayerActions::CrushStockMarble(MarblePointer marble, const OnSuccess& onSuccess) {
    PlayerInventory& inventory = _menu.Data.Inventory;
    if (Refuses(inventory.IsMarbleStockCrushable(marble), "Marble is not crushable")) return;

    const std::optional<Content> stock = inventory.TryGetMarbleStock(marble);
    if (!stock) return _menu.Navigation.SetMemoMessage("You have no marbles of this kind left.");

    Confirmation().SetCrushStockMarbleConfirmation(*stock, [=, this, &inventory] {
        const auto crush = inventory.CrushMarbleInStock(marble);
        if (Fails(crush)) return;

        _tasks.Start(ProcessMarbleCrushAndHandleAnimation(marble, stock->Count, onSuccess, *crush.Result));
    });
}

// The parameters come by value because the coroutine goes on after the callback that started it
// has returned and its captures may be gone.
Task<> PlayerActions::ProcessMarbleCrushAndHandleAnimation(MarblePointer marble, int count, OnSuccess onSuccess,
                                                           CrushInventoryActionState state) {
    CrushMarbleAnimation& animation = *_menu.Screens.Crush;
    _menu.Navigation.CanvasTransitionProxy(TopCanvas::CrushMarbleAnimationDisplay, MainCanvas::MarbleShop);
    animation.InitializeAnimation(marble.MarbleType, marble.SecondaryId, count);

    const CrushResult result = co_await state.CrushResultTask;
    // Both kinds of error leave the crush canvas, as there are no contents to reveal. StaysQueued
    // then decides the message: unset, the crush has failed and Fails says so; set, the player
    // must not be told to try again.
    if (result.IsError()) {
        animation.CancelCrushAndToggleBack();
        if (!state.StaysQueued.IsSet()) {
            Fails(result);
            co_return;
        }
        // Paid for and on its way: the contents come when the backend has them, and a second try would pay again.
        GameLog::Warning("The crush waits for the backend: {}", result.ErrorString());
        _menu.Navigation.SetMemoMessage(SayWhatWaits());
        co_return;
    }

    const std::vector<Content>& contents = *result.Result;
    // The inventory is given the contents first, because onSuccess promises its caller that the
    // change is made.
    _menu.Data.Inventory.ProcessSuccessfulMarbleOpen(contents);
    if (onSuccess) onSuccess();

    for (const Content& content : contents) GameLog::Info("{}", content.ToDebugString());
    animation.SetResult(contents, [this] { _menu.Navigation.BackTransitionProxy(); });
}

void PlayerActions::SetEntityUpgradeConfirmationDisplay(EIT eit, const OnSuccess& onUpgradeSuccess) {
    const auto card = _menu.Data.Inventory.IsEntityUpgradable(eit);
    if (Fails(card)) return;

    const int coins = card.Result->RequiredCoins();
    Confirmation().SetUpgradePurchaseConfirmation(eit, coins, card.Result->RequiredPoints(), [=, this] {
        // TryUpgradeEntity gives its own result, since the check that opened the popup may be out
        // of date by the time the player confirms.
        if (Fails(_menu.Data.Inventory.TryUpgradeEntity(eit))) return;

        if (onUpgradeSuccess) onUpgradeSuccess();
        _menu.Screens.Rewards->ReduceCurrencyAfterEntityUpgrade(coins);
    });
}

void PlayerActions::SetEntityUpgradeConfirmationDisplayFromTeamCanvas(EIT eit) {
    // While the menu moves the request is dropped without a toast, as || stops before Fails is
    // called.
    if (_menu.Transition.IsMoving() || Fails(_menu.Data.Inventory.IsEntityUpgradable(eit))) return;

    // The confirmation comes first: it could not open during the move.
    _menu.Screens.Stats->EnableNonMemberMode(eit);
    _menu.Screens.Stats->InitializeUpgradeProcess();
    _menu.Navigation.CanvasTransitionProxy(TopCanvas::Stats, MainCanvas::Team);
}

void PlayerActions::OpenPassRoadElement(VexaPassCol column, int elementIndex, const OnSuccess& onSuccess) {
    const auto result = _menu.Data.Inventory.TryUnlockPassRoad(column, elementIndex);
    if (result.IsError()) {
        GameLog::Info("{} at {}: Is not unlockable", column == VexaPassCol::Free ? "Free" : "Prem", elementIndex);
    }
    if (!Fails(result) && onSuccess) onSuccess();
}

void PlayerActions::OpenTrophyRewardElement(int elementIndex, const OnSuccess& onSuccess) {
    if (!Fails(_menu.Data.Inventory.TryUnlockTrophyRoad(elementIndex)) && onSuccess) onSuccess();
}

void PlayerActions::OpenGift(const PlayerGiftInfo& gift, const OnSuccess& onSuccess) {
    if (!Fails(_menu.Data.Inventory.TryOpenGift(gift.UniqueGiftNum)) && onSuccess) onSuccess();
}

void PlayerActions::ManageFriend(ManageFriendType type, std::string entityId, OnSuccess onSuccess) {
    _tasks.Start(AwaitFriendAnswer(type, std::move(entityId), std::move(onSuccess)));
}

// The load screen opens before the wait and closes before the answer is examined, so on success
// and failure alike it has been told to go when the toast or onSuccess comes.
Task<> PlayerActions::AwaitFriendAnswer(ManageFriendType type, std::string entityId, OnSuccess onSuccess) {
    _menu.Navigation.CanvasTransitionProxy(PopUpCanvas::LoadScreen, true);
    const auto answer = co_await _menu.Data.Friends.ManageFriends(type, std::move(entityId));
    _menu.Navigation.CanvasTransitionProxy(PopUpCanvas::LoadScreen, false);
    if (!Fails(answer) && onSuccess) onSuccess();
}

void PlayerActions::GetPlayerProfileSnapshot(std::string entityId) {
    _tasks.Start(ReportFailure(_menu.Data.Profiles.GetPlayerProfileSnapshot(std::move(entityId))));
}

void PlayerActions::GetSuggestedFriendList() {
    _tasks.Start(ReportFailure(_menu.Data.Statistics.GetSuggestedFriendList()));
}

void PlayerActions::GetTrophyRankingList() {
    _tasks.Start(ReportFailure(_menu.Data.Statistics.GetTrophyRankingList()));
}

void PlayerActions::InitializeNews() {
    _tasks.Start(_menu.Data.Title.InitializeNews());
}

// Waits for a request and uses only its error: a success is dropped here, whatever T is. The
// template is defined in this file, so its callers belong here too.
template <class T>
Task<> PlayerActions::ReportFailure(Task<LoadResult<T>> request) {
    Fails(co_await std::move(request));
}

// True means that the failure has been reported already, so a caller only has to stop. A success
// has no side effect.
bool PlayerActions::Fails(const LoadResult<>& result) const {
    if (result.IsSuccess()) return false;

    GameLog::Error("{}", result.ErrorString());
    _menu.Navigation.SetMemoMessage(SayWhatFailed(result));
    return true;
}

// Used before the confirmation opens. The player gets the error sound and the toast, while
// `refusal` goes only to the log, followed by the error line from Fails.
bool PlayerActions::Refuses(const LoadResult<>& check, std::string_view refusal) const {
    if (check.IsSuccess()) return false;

    GameLog::Info("{}", refusal);
    _menu.Kit.AudioPlayer.PlayReusableSound(ClipType::Error);
    return Fails(check);
}

// The popup is asked for as soon as this is called, so callers finish their checks first and fill
// it in the same statement.
PurchaseConfirmationDisplay& PlayerActions::Confirmation() const {
    _menu.Navigation.CanvasTransitionProxy(PopUpCanvas::PurchaseConfirmation, true);
    return *_menu.Screens.PurchaseConfirmation;
}

} // namespace vexa
