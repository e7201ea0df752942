/*
 * Runs a match by hand for tests: the arena starts a simulation on a manual clock, places entities
 * straight into it and advances it tick by tick. Tests then read the outcome through the free
 * helpers or from events, either by stepping until one is raised or by recording the ticks in
 * which it was. Stepping bypasses the clock, so Time matters only to a test that calls
 * UpdateSimulation.
 */
#pragma once

#include "simulation/entities/Jumper.h"
#include "simulation/sources/InputReaderGameSimulation.h"

#include <gtest/gtest.h>

#include <deque>

namespace vexa {

/// Level 0 cards in the first slots.
inline TeamSetup TeamOf(std::initializer_list<EIT> cards) {
    TeamSetup team;
    // Slots are filled from the front, so the list must not hold more cards than Members has room
    // for.
    for (size_t slot = 0; const EIT card : cards) team.Members[slot++].EntityItemType = card;
    return team;
}

inline double ToDouble(F64 value) {
    // Raw counts units of 2^-32, so a Raw of 2^32 becomes 1.0.
    return std::ldexp(static_cast<double>(value.Raw), -32);
}

inline testing::AssertionResult IsNear(F64Vec2 actual, double x, double y) {
    if (std::hypot(ToDouble(actual.X) - x, ToDouble(actual.Y) - y) < 1e-3) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is " << ToDouble(actual.X) << ", " << ToDouble(actual.Y);
}

inline int Stacks(const GameEntity& entity, StatusId id) {
    return static_cast<int>(std::ranges::count(entity.Status.StatusEffects(), id, &ContinuousEffect::Id));
}

inline int HealthLost(const GameEntity& entity) {
    return entity.Status.BaseHealth() - entity.Status.CurrentHealthPoints();
}

inline void Kill(GameEntity& entity) {
    entity.Status.ApplyEffect(ImmediateEffect::Piercing(F64(10'000)));
}

/// A started match in which a test puts entities wherever it needs them.
class Arena {
public:
    explicit Arena(const GameSimulationInitializationArgs& args = {.Seconds = 240}) : Simulation(args, Time) {
        Simulation.StartSimulation();
    }

    // Must stay above Simulation: members are built in declaration order, and the constructor
    // hands the clock to the simulation.
    ManualClock Time;
    InputReaderGameSimulation Simulation;

    /// Without a direction it hangs where it is put.
    template <class Kind = GameEntity>
    Kind& Place(EntityTypeUnion kind, GameSide side, F64Vec2 position, F64Vec2 direction = {}, int level = 0) {
        // The cast to a reference throws std::bad_cast if the entity is not a Kind, so a wrong
        // pairing ends the test at once.
        return dynamic_cast<Kind&>(Simulation.EntityManager().ActivateEntity(
            kind, {.Level = level, .Side = side, .Position = position, .Direction = direction}));
    }

    /// Something to hit: a traveler with much health that hangs in the air and never strikes.
    Jumper& PlaceDummy(GameSide side, F64Vec2 position) {
        auto& dummy = Place<Jumper>(TE::Ivan, side, position);
        dummy.HitState.SetGotStruck();
        return dummy;
    }

    GameEntity& Entity(int id) { return *Simulation.EntityManager().Entities()[id]; }
    ActiveTeam& Team(GameSide side) { return Simulation.ActiveTeamManager().GetActiveTeam(side); }

    std::vector<GameEntity*> Active(EntityTypeUnion kind) const {
        // The entity list also holds inactive entities. The result keeps its order, which lets
        // tests pick members of a group by index.
        std::vector<GameEntity*> found;
        for (const auto& entity : Simulation.EntityManager().Entities()) {
            if (entity->IsActive() && entity->EntityTypeUnion == kind) found.push_back(entity.get());
        }
        return found;
    }

    void Step(int ticks = 1) {
        for (int tick = 0; tick < ticks; ++tick) Simulation.IncrementSimulation();
    }

    /// The number of ticks it took.
    template <class Condition>
    int StepUntil(Condition condition) {
        int ticks = 0;
        // The condition is checked before the first tick, so one that already holds gives 0. The
        // end of the match also stops the loop and then fails the expectation below.
        for (; !condition() && !Simulation.IsCompleted(); ++ticks) Step();
        EXPECT_TRUE(condition()) << "the match ended first";
        return ticks;
    }

    template <class... Args>
    int StepUntilRaised(const Event<Args...>& event) {
        bool raised = false;
        // Only raises from here on count. The callback refers to the local flag, so the
        // subscription must end with this call.
        const Subscription watching = event.Subscribe([&] { raised = true; });
        return StepUntil([&] { return raised; });
    }

    /// The indices of the ticks in which the event is raised from now on.
    template <class... Args>
    const std::vector<int>& TicksOf(const Event<Args...>& event) {
        std::vector<int>& ticks = _recordings.emplace_back();
        _subscriptions += event.Subscribe([this, &ticks] { ticks.push_back(Simulation.LastSimulatedGameTickIndex()); });
        return ticks;
    }

private:
    // TicksOf hands out references to the elements. A deque keeps them valid when it grows at the
    // end; a vector could leave them dangling.
    std::deque<std::vector<int>> _recordings;
    // Declared last and so destroyed first, before the recordings its callbacks write to.
    Subscriptions _subscriptions;
};

} // namespace vexa
