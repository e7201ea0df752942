/*
 * Changes the friend and invitation lists of two players for one request, in memory only: nothing
 * here saves either of them. ChangeFriendship turns away a player who names themselves, then hands
 * over to one step for each kind of change. Each step makes all its checks before it touches a
 * list, so a refusal thrown as FunctionRefused leaves both players as they were.
 */
#include "local-services/backend/Friendships.h"

#include "local-services/backend/Refusals.h"

#include <algorithm>

namespace vexa::services {
namespace {

constexpr size_t MaxFriends = 100;
constexpr size_t MaxInvitations = 100;

void RefuseIf(bool condition, DorvoError code) {
    if (condition) throw FunctionRefused{code};
}

bool Lists(const std::vector<std::string>& entityIds, const Player& player) {
    return std::ranges::count(entityIds, player.EntityId) > 0;
}

ManageFriendsResult Reject(Player& player, const Player& target) {
    RefuseIf(std::erase(player.Data.Invitations, target.EntityId) == 0, DorvoError::PlayerDidNotReceiveInvitation);
    return {.RemovedInvitation = target.EntityId};
}

ManageFriendsResult Accept(Player& player, Player& target) {
    // Both limits are checked before Reject takes the invitation away, so an invitation outlives a
    // refusal for a full list. With 99 friends one more fits; with 100 the call is refused.
    RefuseIf(player.Data.Friends.size() >= MaxFriends, DorvoError::PlayerHasMaxFriends);
    RefuseIf(target.Data.Friends.size() >= MaxFriends, DorvoError::TargetHasMaxFriends);

    ManageFriendsResult result = Reject(player, target);
    player.Data.Friends.push_back(target.EntityId);
    target.Data.Friends.push_back(player.EntityId);
    result.AddedFriend = target.EntityId;
    return result;
}

ManageFriendsResult Send(Player& player, Player& target) {
    RefuseIf(Lists(player.Data.Friends, target), DorvoError::AlreadyFriends);

    // Two who ask each other are agreed.
    if (Lists(player.Data.Invitations, target)) return Accept(player, target);

    // An invitation is kept only on the list of the player who received it, so a repeated one is
    // looked for there.
    RefuseIf(Lists(target.Data.Invitations, player), DorvoError::AlreadyInvitedThisPlayer);
    RefuseIf(target.Data.Invitations.size() >= MaxInvitations, DorvoError::TargetHitReceiveMax);
    target.Data.Invitations.push_back(player.EntityId);
    return {};
}

ManageFriendsResult Remove(Player& player, Player& target) {
    RefuseIf(std::erase(player.Data.Friends, target.EntityId) == 0, DorvoError::NotFriends);
    std::erase(target.Data.Friends, player.EntityId);
    return {.RemovedFriend = target.EntityId};
}

} // namespace

ManageFriendsResult ChangeFriendship(ManageFriendType change, Player& player, Player& target) {
    RefuseIf(player.EntityId == target.EntityId, DorvoError::PlayFabIdsAreIdentical);

    switch (change) {
    case ManageFriendType::Send: return Send(player, target);
    case ManageFriendType::Accept: return Accept(player, target);
    case ManageFriendType::Reject: return Reject(player, target);
    case ManageFriendType::Remove: return Remove(player, target);
    }
    // Reached only by a value outside the enum, since each named case returns.
    throw FunctionRefused{DorvoError::InvalidArgument};
}

} // namespace vexa::services
