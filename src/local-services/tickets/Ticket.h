#pragma once

#include "core/Clock.h"
#include "shared/functions/GameSessionInfo.h"

#include <optional>

namespace vexa::services {

/// A player's place in the queue, and then the key to their match.
struct Ticket {
    std::string Id;
    PlayerDataChunk Holder;
    Clock::TimePoint IssuedAt;
    Clock::TimePoint LastWatched = IssuedAt;
    std::optional<Clock::TimePoint> MatchedAt = {};
    int WatcherCount = 0;
    /// Where it was last watched from: its holder's seats are counted by that address.
    std::string Address = {};
    /// It would have been paired, but every seat is held; it waits for one.
    bool WaitsForSeat = false;

    /// Counts the streams that were ever opened on it; only the newest is heard.
    int WatchCount = 0;

    /// It lapsed, was replaced, or its match is over.
    bool IsClosed = false;
};

} // namespace vexa::services
