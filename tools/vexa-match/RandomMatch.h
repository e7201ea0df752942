#pragma once

#include "simulation/GameSimulationInitializationArgs.h"
#include "simulation/SimulationPanels.h"

#include <optional>
#include <random>

namespace vexa {

/// Two players who pick their teams and play at random, spending their elixir as it comes. A seed gives the same match
/// on every machine.
class RandomMatch {
public:
    explicit RandomMatch(uint64_t seed);

    const GameSimulationInitializationArgs& Args() const { return _args; }
    /// Call before each tick.
    void QueueInputs(IBotSimulationPanel& panel);

private:
    /// The standard distributions differ between libraries; the engine does not.
    int Draw(int count) { return static_cast<int>(_random() % static_cast<uint64_t>(count)); }

    TeamSetup DrawTeam();
    void QueueSummon(IBotSimulationPanel& panel, GameSide side);
    void QueueTap(IBotSimulationPanel& panel, GameSide side);

    std::mt19937_64 _random;
    GameSimulationInitializationArgs _args;
    /// The slot that each side is saving up for.
    std::array<std::optional<int>, 2> _plans;
};

} // namespace vexa
