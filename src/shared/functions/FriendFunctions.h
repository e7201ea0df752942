#pragma once

#include "shared/functions/FunctionName.h"
#include "shared/functions/FunctionResultBase.h"
#include "shared/player/PlayerProfileSnapshot.h"

// The server functions that concern other players. Each request names its function and its result.

namespace vexa {

/// Sends a friend request, answers one, or ends a friendship.
enum class ManageFriendType : uint8_t { Send, Accept, Reject, Remove };

/// The entity ids that joined or left the player's lists.
struct ManageFriendsResult : FunctionResultBase {
    std::optional<std::string> AddedFriend{};
    std::optional<std::string> RemovedFriend{};
    std::optional<std::string> RemovedInvitation{};
};

struct ManageFriendsRequest {
    static constexpr auto Function = FunctionName::ManageFriends;
    using Result = ManageFriendsResult;

    std::string TargetEntityId{};
    ManageFriendType ManageFriendMode{};
};

struct GetProfileSnapshotsResult : FunctionResultBase {
    std::vector<PlayerProfileSnapshot> Snapshots{};
};

struct GetProfileSnapshotsRequest {
    static constexpr auto Function = FunctionName::GetProfileSnapshots;
    using Result = GetProfileSnapshotsResult;

    std::vector<std::string> EntityIds{};
};

} // namespace vexa
