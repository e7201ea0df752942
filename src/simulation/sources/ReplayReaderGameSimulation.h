#pragma once

#include "simulation/GameSimulation.h"

namespace vexa {

/// A match played again from its recorded ticks.
class ReplayReaderGameSimulation final : public GameSimulation {
public:
    /// The ticks are in ascending order.
    ReplayReaderGameSimulation(const GameSimulationInitializationArgs& args, const Clock& clock,
                               std::vector<GameTick> matchReplayGameTicks);

    void IncrementSimulation() override;

private:
    std::span<const GameInput> ReadGameTickFromReplay(int index);

    std::vector<GameTick> _matchReplayGameTicks;
    size_t _readerIndex = 0;
};

} // namespace vexa
