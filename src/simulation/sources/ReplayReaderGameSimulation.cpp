/*
 * Feeds recorded inputs to the simulation by asking for the tick after the last simulated one,
 * with a reader index that only moves forward.
 */
#include "simulation/sources/ReplayReaderGameSimulation.h"

#include "core/GameLog.h"

namespace vexa {

ReplayReaderGameSimulation::ReplayReaderGameSimulation(const GameSimulationInitializationArgs& args, const Clock& clock,
                                                       std::vector<GameTick> matchReplayGameTicks)
    : GameSimulation(args, clock), _matchReplayGameTicks(std::move(matchReplayGameTicks)) {}

void ReplayReaderGameSimulation::IncrementSimulation() {
    ProcessGameTick(ReadGameTickFromReplay(LastSimulatedGameTickIndex() + 1));
}

std::span<const GameInput> ReplayReaderGameSimulation::ReadGameTickFromReplay(int index) {
    if (_readerIndex == _matchReplayGameTicks.size()) return {};

    const GameTick& next = _matchReplayGameTicks[_readerIndex];
    if (next.GameTickIndex < index) {
        GameLog::Error("Requested gameTick is greater than Replay gameTick at current ReaderIndex. Major error");
    }
    // With tick 12 next in the recording, requests for 10 and 11 get no inputs and leave the
    // reader in place; 12 returns its inputs and moves it on.
    if (next.GameTickIndex != index) return {};

    ++_readerIndex;
    return next.Inputs;
}

} // namespace vexa
