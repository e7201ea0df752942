#pragma once

#include "simulation/GameSimulation.h"
#include "simulation/sources/GameTickTracker.h"

#include <map>

namespace vexa {

/// A networked client's match: it runs only the ticks that the server has permitted, in bursts when it is behind.
class StreamReaderGameSimulation final : public GameSimulation {
public:
    StreamReaderGameSimulation(const GameSimulationInitializationArgs& args, const Clock& clock)
        : GameSimulation(args, clock) {}

    /// Both ends are included. A tick that arrives twice keeps its first copy.
    void AddPermittedGameTicks(int startGameTickIndex, int endGameTickIndex,
                               std::span<const GameTick> newNonEmptyTicks);
    void IncrementSimulation() override;

    /// The tick to ask the server for if it stays the same, or -1.
    int PotentialMissingTickIndex() const;
    int CalculateRemainingGameTicks() const;

private:
    std::map<int, std::vector<GameInput>> _inputsByTick;
    GameTickTracker _permittedGameTicks;
    int _indexFailedToSimulate = 0;
};

} // namespace vexa
