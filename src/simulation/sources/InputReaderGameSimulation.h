#pragma once

#include "simulation/GameSimulation.h"

namespace vexa {

/// A match that decides its own ticks from queued inputs: on the device against a bot, and on the match server.
class InputReaderGameSimulation final : public GameSimulation, public IBotSimulationPanel {
public:
    struct TickCounts {
        int TickCount = 0;
        int NonEmptyTickCount = 0;
    };

    InputReaderGameSimulation(const GameSimulationInitializationArgs& args, const Clock& clock)
        : GameSimulation(args, clock) {}

    void AddInputToProcess(GameInput gameInput) override { _inputsToProcess.push_back(gameInput); }
    void IncrementSimulation() override;

    // What a server sends to its clients.
    bool GameTickIsAvailable(int gameTickIndex) const { return LastSimulatedGameTickIndex() >= gameTickIndex; }
    /// Overwrites `gameTicks` with the ticks n, n + 1, ... as far as they have been simulated. An empty tick has
    /// index 0: its place tells which it is.
    TickCounts GameTicksFromN(std::span<GameTick> gameTicks, int n) const;
    /// From tick n to the last simulated one; valid until the next tick.
    std::span<const GameTick> NonEmptyTicksFromN(int n) const;

private:
    std::vector<GameInput> _inputsToProcess;
};

} // namespace vexa
