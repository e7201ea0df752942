#pragma once

#include "client/data/social/ProfilesManager.h"
#include "shared/functions/FriendFunctions.h"

namespace vexa {

struct FlatGetDataResult;

/// The player's friends, and those who have asked to be.
class FriendManager {
public:
    FriendManager(PlayFabClientAsyncAPI& api, ProfilesManager& profiles) : _api(api), _profiles(profiles) {}

    std::vector<std::string> FriendIds;
    std::vector<std::string> InvitationIds;
    Event<> FriendAndInvitationProfilesInitialized;

    void InitializeData(const FlatGetDataResult& data);

    // Only those whose profiles have been fetched.
    std::vector<PlayerProfileSnapshot> Friends() const { return _profiles.CachedSnapshots(FriendIds); }
    std::vector<PlayerProfileSnapshot> Invitations() const { return _profiles.CachedSnapshots(InvitationIds); }

    /// Fetches the profiles that are still missing, then raises the event however that went.
    Task<> InitializeFriendsAndInvitations();

    Task<LoadResult<ManageFriendsResult>> ManageFriends(ManageFriendType manageType, std::string entityId);

private:
    PlayFabClientAsyncAPI& _api;
    ProfilesManager& _profiles;
};

} // namespace vexa
