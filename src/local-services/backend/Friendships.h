#pragma once

#include "local-services/backend/PlayerStore.h"
#include "shared/functions/FriendFunctions.h"

namespace vexa::services {

/// Sends, accepts or rejects an invitation, or ends a friendship, on both players' lists. Throws `FunctionRefused`.
ManageFriendsResult ChangeFriendship(ManageFriendType change, Player& player, Player& target);

} // namespace vexa::services
