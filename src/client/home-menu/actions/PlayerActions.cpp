#include "client/home-menu/actions/PlayerActions.h"

#include "client/data/DataContext.h"
#include "client/home-menu/HomeMenuContext.h"
#include "client/toolkit/Toolkit.h"
#include "core/GameLog.h"

namespace vexa {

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

void PlayerActions::ManageFriend(ManageFriendType type, std::string entityId, std::function<void()> then) {
    _tasks.Start(AwaitFriendAnswer(type, std::move(entityId), std::move(then)));
}

Task<> PlayerActions::AwaitFriendAnswer(ManageFriendType type, std::string entityId, std::function<void()> then) {
    _menu.Navigation.CanvasTransitionProxy(PopUpCanvas::LoadScreen, true);
    co_await ReportFailure(_menu.Data.Friends.ManageFriends(type, std::move(entityId)));
    _menu.Navigation.CanvasTransitionProxy(PopUpCanvas::LoadScreen, false);
    if (then) then();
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

template <class T>
Task<> PlayerActions::ReportFailure(Task<LoadResult<T>> request) {
    Fails(co_await std::move(request));
}

bool PlayerActions::Fails(const LoadResult<>& result) const {
    if (result.IsSuccess()) return false;

    GameLog::Error("{}", result.ErrorString());
    _menu.Navigation.SetMemoMessage(result.ErrorString());
    return true;
}

bool PlayerActions::Refuses(const LoadResult<>& check, std::string_view refusal) const {
    if (check.IsSuccess()) return false;

    GameLog::Info("{}", refusal);
    _menu.Kit.AudioPlayer.PlayReusableSound(ClipType::Error);
    return Fails(check);
}

PurchaseConfirmationDisplay& PlayerActions::Confirmation() const {
    _menu.Navigation.CanvasTransitionProxy(PopUpCanvas::PurchaseConfirmation, true);
    return *_menu.Screens.PurchaseConfirmation;
}

} // namespace vexa
