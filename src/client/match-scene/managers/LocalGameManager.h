#pragma once

#include "client/match-scene/managers/IGameManager.h"
#include "simulation/CompletedState.h"

namespace vexa {

/// What the matches that run on this device alone share: they start when the intro is over, and earn nothing.
/// A kind builds its `Simulation`, raises `GameReady` and says what a step is.
template <class Simulation>
class LocalGameManager : public IGameManager, public IPausableManager {
public:
    GameSide PlayerSide() const final { return _playerSide; }

    void VisualsAreReady() final {
        _simulation.StartSimulation();
        GameStarted.Invoke({});
    }

    bool IsPaused() const final { return _isPaused; }
    void SetPauseState(bool state) final { _isPaused = state; }

protected:
    template <class... Args>
    explicit LocalGameManager(GameSide playerSide, Args&&... simulationArgs)
        : _simulation(std::forward<Args>(simulationArgs)...), _playerSide(playerSide) {
        _completion = _simulation.GameSimulationCompleted.Subscribe([this](const GameSimulationCompletionArgs& args) {
            GameEnded.Invoke({CompletedStateToMatchResult(args.State, _playerSide)});
        });
    }

    /// Whether an opponent may make a move.
    bool IsPlaying() const { return _simulation.IsStarted() && !_simulation.IsCompleted() && !_isPaused; }

    Simulation _simulation;

private:
    GameSide _playerSide;
    bool _isPaused = false;
    Subscription _completion;
};

} // namespace vexa
