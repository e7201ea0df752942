#pragma once

#include "local-services/backend/PlayerStore.h"
#include "platform/backend/BackendRecords.h"

namespace vexa::services {

/// A page of the trophy ranking, or of the players who were here last. Throws `CallRefused`.
GetEntityLeaderboardResponse ReadLeaderboard(PlayerStore& players, const GetEntityLeaderboardRequest& request);

} // namespace vexa::services
