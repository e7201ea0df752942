#pragma once

#include "core/Mutex.h"
#include "shared/records/EntityItemInstance.h"
#include "tests/local-services/support/BoundedThreads.h"

#include <atomic>
#include <chrono>
#include <string>
#include <vector>

namespace vexa {

/// A player who plays their match on a thread of its own, on a socket of its own, and notes when each tick array
/// comes, so that a test can tell whether the ticks kept flowing while something else went on.
class WatchedMatch {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    /// `cards` are those that the player owns. It stops when it is dropped or its time is up.
    WatchedMatch(std::string address, std::string ticketId, std::vector<EntityItemInstance> cards,
                 std::chrono::seconds timeLimit);
    WatchedMatch(const WatchedMatch&) = delete;
    WatchedMatch& operator=(const WatchedMatch&) = delete;

    /// The match has started, and its ticks come.
    std::atomic<bool> IsPlaying = false;

    /// Tick arrays that came after `since`.
    int ArraysSince(TimePoint since) const;

    /// The longest wait for a tick array, from `since` until now, in milliseconds.
    double LongestGapSince(TimePoint since) const;

private:
    void Play(const std::string& address, const std::string& ticketId, std::vector<EntityItemInstance> cards);

    mutable Mutex _arrivalsMutex;
    std::vector<TimePoint> _arrivals GUARDED_BY(_arrivalsMutex);
    BoundedThreads _threads;
};

} // namespace vexa
