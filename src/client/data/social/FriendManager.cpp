/*
 * Keeps the ids of friends and invitations, while their profiles stay in ProfilesManager.
 * InitializeData has to fill the ids before InitializeFriendsAndInvitations gathers them into one
 * fetch. ManageFriends later edits both lists from what the backend reports, not from what was
 * asked.
 */
#include "client/data/social/FriendManager.h"

#include "client/data/calls/PlayFabClientAsyncAPI.h"
#include "shared/player/FlatGetDataResult.h"

namespace vexa {
namespace {

void RemoveFirst(std::vector<std::string>& ids, const std::string& id) {
    // An id that is not listed changes nothing, and a duplicate loses only its first entry.
    if (const auto found = std::ranges::find(ids, id); found != ids.end()) ids.erase(found);
}

} // namespace

void FriendManager::InitializeData(const FlatGetDataResult& data) {
    FriendIds = data.Friends;
    InvitationIds = data.Invitations;
}

Task<> FriendManager::InitializeFriendsAndInvitations() {
    std::vector<std::string> ids = FriendIds;
    ids.insert(ids.end(), InvitationIds.begin(), InvitationIds.end());

    std::ignore = co_await _profiles.GetPlayerProfileSnapshots(std::move(ids));
    FriendAndInvitationProfilesInitialized.Raise();
}

Task<LoadResult<ManageFriendsResult>> FriendManager::ManageFriends(ManageFriendType manageType, std::string entityId) {
    const auto result = co_await _api.ExecuteFunction(ManageFriendsRequest{std::move(entityId), manageType});
    // One answer may carry several changes, such as an added friend and a removed invitation, so
    // each is applied on its own.
    if (const auto& change = result.Result) {
        if (change->AddedFriend) FriendIds.push_back(*change->AddedFriend);
        if (change->RemovedFriend) RemoveFirst(FriendIds, *change->RemovedFriend);
        if (change->RemovedInvitation) RemoveFirst(InvitationIds, *change->RemovedInvitation);
    }
    co_return result;
}

} // namespace vexa
