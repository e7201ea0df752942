#pragma once

#include "simulation/GameSimulation.h"
#include "simulation/sources/GameTickTracker.h"

#include <map>

namespace vexa {

/// A networked client's match: it runs only the ticks that the server has permitted, in bursts when it is behind.
class StreamReaderGameSimulation final : public GameSimulation, public IClientSimulationPanel {
public:
    StreamReaderGameSimulation(const GameSimulationInitializationArgs& args, const Clock& clock)
        : GameSimulation(args, clock) {}

    bool IsCompleted() const override { return GameSimulation::IsCompleted(); }
    void StartSimulation() override { GameSimulation::StartSimulation(); }
    void UpdateSimulation(bool isPaused) override { GameSimulation::UpdateSimulation(isPaused); }
    void AddPermittedGameTicks(int startGameTickIndex, int endGameTickIndex,
                               std::span<const GameTick> newNonEmptyTicks) override;
    vexa::GameTimelineManager& GameTimelineManager() override { return GameSimulation::GameTimelineManager(); }
    Subscription SubscribeTimeLeftUpdated(std::function<void(F64)> handler) override {
        return TimeLeftUpdated.Subscribe(std::move(handler));
    }
    Subscription
    SubscribeGameSimulationCompleted(std::function<void(const GameSimulationCompletionArgs&)> handler) override {
        return GameSimulationCompleted.Subscribe(std::move(handler));
    }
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
