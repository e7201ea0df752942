#pragma once

#include "core/Clock.h"
#include "core/Event.h"
#include "simulation/CompletedState.h"
#include "simulation/GameSimulationInitializationArgs.h"
#include "simulation/GameTimelineManager.h"
#include "simulation/SimulationPanels.h"
#include "simulation/SubtractiveRandom.h"
#include "simulation/TickRate.h"
#include "simulation/entities/EntityManager.h"
#include "simulation/physics/TargetBodyCollection.h"
#include "simulation/status/GlobalStatusCollection.h"
#include "simulation/teams/ActiveTeamManager.h"

#include <chrono>
#include <optional>

namespace vexa {

/// One running match, advanced in fixed ticks. A subclass says where each tick's inputs come from.
///
/// Events are raised in the middle of a tick: a handler must not destroy the simulation.
class GameSimulation : public IInternalSimulationPanel, public virtual IExternalSimulationPanel {
public:
    static constexpr std::chrono::milliseconds TickLength{1000 / GameTicksPerSecond};

    GameSimulation(const GameSimulation&) = delete;
    GameSimulation& operator=(const GameSimulation&) = delete;

    /// The seconds left, at the end of every tick.
    Event<F64> TimeLeftUpdated;
    /// Raised once, when a main nexus falls or time runs out.
    Event<const GameSimulationCompletionArgs&> GameSimulationCompleted;

    /// Places the nexuses and starts the clock.
    void StartSimulation();
    /// Runs one increment for every 40 ms that the clock has moved on. Time spent paused is dropped.
    void UpdateSimulation(bool isPaused);
    /// Simulates the next tick or ticks, whatever the clock says.
    virtual void IncrementSimulation() = 0;

    bool IsStarted() const { return _isStarted; }
    bool IsCompleted() const { return _result.has_value(); }
    /// Nothing until the match is completed.
    std::optional<CompletedState> Result() const { return _result; }
    vexa::GameTimelineManager& GameTimelineManager() { return _timeline; }

    vexa::ActiveTeamManager& ActiveTeamManager() final { return _teams; }
    const vexa::ActiveTeamManager& ActiveTeamManager() const final { return _teams; }
    vexa::EntityManager& EntityManager() final { return _entities; }
    const vexa::EntityManager& EntityManager() const { return _entities; }
    TargetBodyCollection& TargetBodies() final { return _targetBodies; }
    vexa::GlobalStatusCollection& GlobalStatusCollection() final { return _globalStatus; }
    int GameDurationInSeconds() const final { return _durationInSeconds; }
    F64 TimeElapsed() const final { return _timeElapsed; }
    int NextRandomInt(int exclusiveMax) final { return _random.Next() % exclusiveMax; }
    int RandomSeed() const final { return _randomSeed; }
    std::span<const TimelineEvent> TimelineEvents() const final { return _timeline.TimelineEvents(); }
    std::span<const GameTick> GetAllSimulatedGameTicks() const final { return _nonEmptyGameTicks; }
    int LastSimulatedGameTickIndex() const final { return _lastSimulatedGameTickIndex; }

protected:
    /// The clock must outlive the simulation.
    GameSimulation(const GameSimulationInitializationArgs& args, const Clock& clock);

    void ProcessGameTick(std::span<const GameInput> inputs);

private:
    void ProcessInputs(std::span<const GameInput> inputs);
    bool TryApply(GameInput input);
    bool TrySummon(GameInput input, ActiveTeam& team, EntityRep& rep);
    void Complete(CompletedState state);

    const Clock& _clock;
    int _durationInSeconds;
    int _randomSeed;
    SubtractiveRandom _random;

    TargetBodyCollection _targetBodies;
    vexa::GlobalStatusCollection _globalStatus;
    vexa::EntityManager _entities;
    vexa::ActiveTeamManager _teams;
    vexa::GameTimelineManager _timeline;
    std::vector<GameTick> _nonEmptyGameTicks;

    bool _isStarted = false;
    std::optional<CompletedState> _result;
    int _lastSimulatedGameTickIndex = -1;
    F64 _timeElapsed{};

    Clock::TimePoint _previousUpdate{};
    Clock::Duration _unsimulatedTime{};
};

} // namespace vexa
