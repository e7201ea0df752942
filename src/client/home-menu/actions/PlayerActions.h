#pragma once

#include "core/TaskScope.h"
#include "shared/functions/FriendFunctions.h"
#include "shared/records/EIT.h"

#include <cstdint>
#include <functional>
#include <string>

namespace vexa {

class PurchaseConfirmationDisplay;
enum class MarblePurchaseCount;
enum class VexaPassCol;
struct CrushInventoryActionState;
struct HomeMenuContext;
struct MarblePointer;
struct PlayerGiftInfo;
struct ShopItemPointer;
template <class T>
struct LoadResult;

/// Everything that the menu does to the player's data. An action that fails shows a toast and changes nothing; one
/// that has been done here and waits for the backend is said to go through later, never to be tried again. One that
/// costs something asks first.
class PlayerActions {
public:
    /// Called once the change is made. It may be empty.
    using OnSuccess = std::function<void()>;

    explicit PlayerActions(HomeMenuContext& menu) : _menu(menu) {}

    void PurchaseItem(ShopItemPointer pointer, const OnSuccess& onSuccess);
    void PurchaseAndCrushMarble(MarblePointer marble, MarblePurchaseCount count, const OnSuccess& onSuccess);
    void CrushStockMarble(MarblePointer marble, const OnSuccess& onSuccess);

    void OpenPassRoadElement(VexaPassCol column, int elementIndex, const OnSuccess& onSuccess);
    void OpenTrophyRewardElement(int elementIndex, const OnSuccess& onSuccess);
    void OpenGift(const PlayerGiftInfo& gift, const OnSuccess& onSuccess);

    void SetEntityUpgradeConfirmationDisplay(EIT eit, const OnSuccess& onUpgradeSuccess);
    void SetEntityUpgradeConfirmationDisplayFromTeamCanvas(EIT eit);

    /// Shows the load screen until the backend has answered.
    void ManageFriend(ManageFriendType type, std::string entityId, OnSuccess onSuccess = {});

    // These return at once. What they fetch is announced by its holder's event.
    void GetPlayerProfileSnapshot(std::string entityId);
    void GetSuggestedFriendList();
    void GetTrophyRankingList();
    void InitializeNews();

private:
    /// Opens the confirmation, for the caller to fill.
    PurchaseConfirmationDisplay& Confirmation() const;

    /// Slides the crush in at once, and lets it reveal the contents when the backend has drawn them.
    Task<> ProcessMarbleCrushAndHandleAnimation(MarblePointer marble, int count, OnSuccess onSuccess,
                                                CrushInventoryActionState state);

    Task<> AwaitFriendAnswer(ManageFriendType type, std::string entityId, OnSuccess onSuccess);

    template <class T>
    Task<> ReportFailure(Task<LoadResult<T>> request);

    /// Logs and toasts an error.
    bool Fails(const LoadResult<void>& result) const;
    /// The same for the check before a purchase, which also logs `refusal` and sounds.
    bool Refuses(const LoadResult<void>& check, std::string_view refusal) const;

    HomeMenuContext& _menu;
    TaskScope _tasks;
};

} // namespace vexa
