/*
 * Runs each tick on the inputs queued since the previous one, and lets readers fetch simulated
 * ticks from a given index on, with empty ticks filled in between the recorded ones.
 */
#include "simulation/sources/InputReaderGameSimulation.h"

#include "core/GameLog.h"

#include <algorithm>
#include <utility>

namespace vexa {

void InputReaderGameSimulation::IncrementSimulation() {
    // What is queued during the tick waits for the next one.
    const std::vector<GameInput> inputs = std::exchange(_inputsToProcess, {});
    if (!inputs.empty()) GameLog::Info("{0} nonempty inputs detected", inputs.size());
    ProcessGameTick(inputs);
}

InputReaderGameSimulation::TickCounts InputReaderGameSimulation::GameTicksFromN(std::span<GameTick> gameTicks,
                                                                                int n) const {
    std::span<const GameTick> unread = NonEmptyTicksFromN(n);
    TickCounts counts;
    for (GameTick& tick : gameTicks) {
        const int index = n + counts.TickCount;
        if (!GameTickIsAvailable(index)) break;

        ++counts.TickCount;
        // With n = 10, five slots, tick 12 the last simulated and only 11 holding inputs, the
        // first three slots become empty, 11, empty, and the counts are 3 and 1.
        if (!unread.empty() && unread.front().GameTickIndex == index) {
            tick = unread.front();
            unread = unread.subspan(1);
            ++counts.NonEmptyTickCount;
        } else {
            tick = {};
        }
    }
    return counts;
}

std::span<const GameTick> InputReaderGameSimulation::NonEmptyTicksFromN(int n) const {
    const std::span<const GameTick> ticks = GetAllSimulatedGameTicks();
    // The binary search needs ascending tick indices; if none reaches n, the span is empty.
    return {std::ranges::lower_bound(ticks, n, {}, &GameTick::GameTickIndex), ticks.end()};
}

} // namespace vexa
