/*
 * Stores permitted ranges and inputs as they arrive and, on each increment, runs a burst sized by
 * how many permitted ticks are waiting without a gap.
 */
#include "simulation/sources/StreamReaderGameSimulation.h"

namespace vexa {
namespace {

// For a positive backlog the burst never exceeds it, and it shrinks as the client catches up: 10
// waiting ticks give 4, and the 6 left give 2.
int BurstLength(int remainingTicks) {
    if (remainingTicks == 0) return 0;
    if (remainingTicks <= 2) return 1;
    if (remainingTicks < 8) return 2;
    if (remainingTicks < 16) return 4;
    return remainingTicks < 24 ? 8 : 16;
}

} // namespace

void StreamReaderGameSimulation::AddPermittedGameTicks(int startGameTickIndex, int endGameTickIndex,
                                                       std::span<const GameTick> newNonEmptyTicks) {
    _permittedGameTicks.AddGameTickRange(startGameTickIndex, endGameTickIndex);
    // Inputs already stored for a tick are kept, so a repeated delivery changes nothing.
    for (const GameTick& tick : newNonEmptyTicks) _inputsByTick.try_emplace(tick.GameTickIndex, tick.Inputs);
}

void StreamReaderGameSimulation::IncrementSimulation() {
    for (int left = BurstLength(CalculateRemainingGameTicks()); left > 0; --left) {
        const int index = LastSimulatedGameTickIndex() + 1;
        if (!_permittedGameTicks.ContainsGameTick(index)) {
            _indexFailedToSimulate = index;
            return;
        }
        _indexFailedToSimulate = -1;

        const auto found = _inputsByTick.find(index);
        ProcessGameTick(found == _inputsByTick.end() ? std::span<const GameInput>() : found->second);
    }
}

int StreamReaderGameSimulation::PotentialMissingTickIndex() const {
    const int gap = _permittedGameTicks.MissingPermittedIndex();
    // With no gap known, this is 0 until a tick has run, so tick 0 is the first to be asked for.
    return gap != -1 ? gap : _indexFailedToSimulate;
}

int StreamReaderGameSimulation::CalculateRemainingGameTicks() const {
    return _permittedGameTicks.FinalValidGameTick() - LastSimulatedGameTickIndex();
}

} // namespace vexa
