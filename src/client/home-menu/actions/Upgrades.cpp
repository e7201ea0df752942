/*
 * Lets the player upgrade a card, either at once through a confirmation or by way of the stats
 * canvas when the request comes from the team page.
 */
#include "client/data/DataContext.h"
#include "client/home-menu/HomeMenuContext.h"
#include "client/home-menu/confirmation/PurchaseConfirmationDisplay.h"
#include "client/home-menu/navigation/MenuTransition.h"
#include "client/home-menu/rewards/RewardDisplayManager.h"
#include "client/home-menu/stats/StatsDisplay.h"

namespace vexa {

void PlayerActions::SetEntityUpgradeConfirmationDisplay(EIT eit, OnSuccess onUpgradeSuccess) {
    const auto card = _menu.Data.Inventory.IsEntityUpgradable(eit);
    if (Fails(card)) return;

    const int coins = card.Result->RequiredCoins();
    // The popup gets the coins and points read now, and the same coins come off the display later,
    // once TryUpgradeEntity has succeeded and onUpgradeSuccess has run.
    Confirmation().SetUpgradePurchaseConfirmation(eit, coins, card.Result->RequiredPoints(), [=, this] {
        if (Fails(_menu.Data.Inventory.TryUpgradeEntity(eit))) return;

        if (onUpgradeSuccess) onUpgradeSuccess();
        _menu.Screens.Rewards->ReduceCurrencyAfterEntityUpgrade(coins);
    });
}

void PlayerActions::SetEntityUpgradeConfirmationDisplayFromTeamCanvas(EIT eit) {
    // A request during a move is ignored without a toast.
    if (_menu.Transition.IsMoving() || Fails(_menu.Data.Inventory.IsEntityUpgradable(eit))) return;

    // The confirmation comes first: it could not open during the move.
    _menu.Screens.Stats->EnableNonMemberMode(eit);
    _menu.Screens.Stats->InitializeUpgradeProcess();
    _menu.Navigation.CanvasTransitionProxy(TopCanvas::Stats, MainCanvas::Team);
}

} // namespace vexa
