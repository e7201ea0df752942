#pragma once

#include <chrono>
#include <vector>

namespace vexa {

/// The loads of calls that only read, each as heavy as one caller can make it.
enum class HeavyReadLoad {
    /// One account asks for 256 profiles a call over 140 connections, 20 from each of 127.0.0.2 to .8.
    SnapshotsFromSevenAddresses,
    /// The same over 30 connections, all from 127.0.0.2.
    SnapshotsFromOneAddress,
    /// 28 accounts, four from each of 127.0.0.2 to .8, each asking for the farthest page of the trophy ranking that
    /// is served.
    FarLeaderboardPages,
};

/// What came of `RunHeavyReads`.
struct HeavyReadFigures {
    /// How long each of another player's "GetData" calls took, in order.
    std::vector<double> OtherCallMilliseconds;
    int OtherCallsFailed = 0;

    /// For each of those calls, how many of the heavy calls were answered while it waited.
    std::vector<int> HeavyCallsAnsweredMeanwhile;

    int HeavyConnections = 0;
    int HeavyCalls = 0;
    /// Calls that failed on their way or were refused, and were sent again.
    int HeavyCallsFailed = 0;
};

/// The services as the game runs them, on the machine's time, with `HeavyReadPlayers` in their store. For `duration`,
/// one of the loads runs while another player, on 127.0.0.20, asks for their data every 10 ms, at least ten times.
HeavyReadFigures RunHeavyReads(HeavyReadLoad load, std::chrono::milliseconds duration);

/// Players in the store before the load begins, twice as many as the ranking's pages reach.
constexpr int HeavyReadPlayers = 20'000;

/// The place at which the far pages start.
constexpr int FarPagePosition = 10'000;

} // namespace vexa
