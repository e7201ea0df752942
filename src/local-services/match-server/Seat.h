#pragma once

#include "local-services/RateLimit.h"
#include "match-protocol/MatchInfo.h"
#include "platform/messaging/MessagingServer.h"

namespace vexa::services {

/// A human player's place in a match. It outlasts their connections, and so do its limits.
struct Seat {
    /// Far beyond any fingers, yet two windows' worth still fits the byte that counts a tick's inputs.
    static constexpr int MaxInputsPerWindow = 100;

    /// Twice what a client asks for when it misses ticks all the time.
    static constexpr int MaxPatchRequestsPerWindow = 30;

    /// More than all the retries that a client grants itself.
    static constexpr int MaxConnections = 40;

    std::string EntityId;
    std::string TicketId;
    MatchInfo Info;

    std::optional<ConnectionId> Connection = {};
    std::optional<Clock::TimePoint> ArrivedAt = {};
    int ConnectionCount = 0;
    RateLimit Inputs{MaxInputsPerWindow};
    RateLimit PatchRequests{MaxPatchRequestsPerWindow};
};

} // namespace vexa::services
