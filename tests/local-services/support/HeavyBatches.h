#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace vexa {

/// What came of `RunHeavyBatches`.
struct HeavyBatchFigures {
    /// How long each of another player's calls took, in order.
    std::vector<double> OtherCallMilliseconds;
    int OtherCallsFailed = 0;
    /// Answered calls of the largest batches, all four senders together.
    int HeavyCalls = 0;
    int HeavyCallsFailed = 0;
    /// The longest wait, at the player's end, between two arrays of a running match's ticks.
    double LargestTickGapMilliseconds = 0;
    int TickArrays = 0;
    /// What the services logged while it ran.
    std::vector<std::string> LogLines;
};

/// The services as the game runs them, on the machine's time, with a match under way against the AI opponent. For
/// `duration`, four senders, each on a loopback address of its own (127.0.0.2 to .5), send batches of as many
/// actions as one call takes, all refused, while another player (on 127.0.0.6) asks for their data every 10 ms.
HeavyBatchFigures RunHeavyBatches(std::chrono::milliseconds duration);

double Median(std::vector<double> values);

} // namespace vexa
