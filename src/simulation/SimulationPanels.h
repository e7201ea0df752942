#pragma once

#include "simulation/GameTick.h"
#include "simulation/TimelineEvent.h"

#include <span>

namespace vexa {

class ActiveTeamManager;
class EntityManager;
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

/// The match as a bot sees it. A bot acts as a player does, by queuing inputs.
class IBotSimulationPanel : public virtual ISimulationPanel {
public:
    /// The input acts in the next tick.
    virtual void AddInputToProcess(GameInput gameInput) = 0;
};

} // namespace vexa
