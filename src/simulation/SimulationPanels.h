#pragma once

#include "core/Event.h"
#include "simulation/CompletedState.h"
#include "simulation/GameTick.h"
#include "simulation/TimelineEvent.h"

#include <functional>
#include <span>

namespace vexa {

class ActiveTeamManager;
class EntityManager;
class GameTimelineManager;
class GlobalStatusCollection;
class TargetBodyCollection;

/// What every view of a match shows.
class ISimulationPanel {
public:
    virtual ~ISimulationPanel() = default;

    virtual vexa::ActiveTeamManager& ActiveTeamManager() = 0;
    virtual const vexa::ActiveTeamManager& ActiveTeamManager() const = 0;
    virtual vexa::EntityManager& EntityManager() = 0;
    virtual TargetBodyCollection& TargetBodies() = 0;
    virtual int GameDurationInSeconds() const = 0;
    virtual F64 TimeElapsed() const = 0;
};

/// The match as its own entities see it.
class IInternalSimulationPanel : public virtual ISimulationPanel {
public:
    virtual vexa::GlobalStatusCollection& GlobalStatusCollection() = 0;
    /// The only source of chance in a match. Every draw shifts all later ones.
    virtual int NextRandomInt(int exclusiveMax) = 0;
};

/// What it takes to record a match as a replay.
class IExternalSimulationPanel : public virtual ISimulationPanel {
public:
    virtual int RandomSeed() const = 0;
    virtual std::span<const TimelineEvent> TimelineEvents() const = 0;
    /// The inputs that took effect, by tick; valid until the next tick.
    virtual std::span<const GameTick> GetAllSimulatedGameTicks() const = 0;
    /// -1 before the first tick.
    virtual int LastSimulatedGameTickIndex() const = 0;
};

/// The match as a networked client runs it: only the ticks that the server has permitted.
class IClientSimulationPanel : public virtual IExternalSimulationPanel {
public:
    virtual bool IsCompleted() const = 0;
    virtual void StartSimulation() = 0;
    virtual void UpdateSimulation(bool isPaused) = 0;
    /// Both ends are included. A tick that arrives twice keeps its first copy.
    virtual void AddPermittedGameTicks(int startGameTickIndex, int endGameTickIndex,
                                       std::span<const GameTick> newNonEmptyTicks) = 0;
    virtual vexa::GameTimelineManager& GameTimelineManager() = 0;
    /// The seconds left, at the end of every tick.
    virtual Subscription SubscribeTimeLeftUpdated(std::function<void(F64)> handler) = 0;
    /// Raised once, when a main nexus falls or time runs out.
    virtual Subscription
    SubscribeGameSimulationCompleted(std::function<void(const GameSimulationCompletionArgs&)> handler) = 0;
};

/// The match as the server that decides it shows it to its clients.
class IServerSimulationPanel : public virtual IExternalSimulationPanel {
public:
    struct TickCounts {
        int TickCount = 0;
        int NonEmptyTickCount = 0;
    };

    virtual bool GameTickIsAvailable(int gameTickIndex) const = 0;
    /// Overwrites `gameTicks` with the ticks n, n + 1, ... as far as they have been simulated. An empty tick has
    /// index 0: its place tells which it is.
    virtual TickCounts GameTicksFromN(std::span<GameTick> gameTicks, int n) const = 0;
    /// The input acts in the next tick.
    virtual void AddInputToProcess(GameInput gameInput) = 0;
    /// From tick n to the last simulated one; valid until the next tick.
    virtual std::span<const GameTick> NonEmptyTicksFromN(int n) const = 0;
};

/// The match as a bot sees it. A bot acts as a player does, by queuing inputs.
class IBotSimulationPanel : public virtual ISimulationPanel {
public:
    /// The input acts in the next tick.
    virtual void AddInputToProcess(GameInput gameInput) = 0;
};

} // namespace vexa
