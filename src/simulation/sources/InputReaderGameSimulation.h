#pragma once

#include "simulation/GameSimulation.h"

namespace vexa {

/// A match that decides its own ticks from queued inputs: on the device against a bot, and on the match server.
class InputReaderGameSimulation final : public GameSimulation,
                                        public IServerSimulationPanel,
                                        public IBotSimulationPanel {
public:
    InputReaderGameSimulation(const GameSimulationInitializationArgs& args, const Clock& clock)
        : GameSimulation(args, clock) {}

    void AddInputToProcess(GameInput gameInput) override { _inputsToProcess.push_back(gameInput); }
    void IncrementSimulation() override;

    bool GameTickIsAvailable(int gameTickIndex) const override { return LastSimulatedGameTickIndex() >= gameTickIndex; }
    TickCounts GameTicksFromN(std::span<GameTick> gameTicks, int n) const override;
    std::span<const GameTick> NonEmptyTicksFromN(int n) const override;

private:
    std::vector<GameInput> _inputsToProcess;
};

} // namespace vexa
