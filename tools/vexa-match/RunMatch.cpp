/*
 * Plays a match file through a simulation, queuing the inputs of each tick just before that tick
 * is run. When tracing, the state after each tick is written as a line of JSON, and the result
 * with its digest comes last. The simulation is stepped in a plain loop until it reports that it
 * is complete.
 */
#include "tools/vexa-match/RunMatch.h"

#include "simulation/MatchDigest.h"
#include "simulation/sources/InputReaderGameSimulation.h"

#include <fmt/format.h>

#include <ostream>

namespace vexa {
namespace {

std::string Describe(const GameEntity& entity) {
    // Nothing can hit a force, so it has no health to speak of.
    const std::string health =
        entity.EntityTypeUnion.IsForce() ? "null" : std::to_string(entity.Status.CurrentHealthPoints());
    // Positions are written as raw fixed-point integers, so two traces can be compared exactly.
    // The doubled braces print as single ones.
    return fmt::format(R"({{"id":{},"kind":"{}","side":{},"x":{},"y":{},"health":{}}})", entity.EntityGId,
                       entity.EntityTypeUnion.ToString(), static_cast<int>(entity.Side()), entity.Position().X.Raw,
                       entity.Position().Y.Raw, health);
}

std::string DescribeTick(const GameSimulation& simulation) {
    std::vector<std::string> entities;
    for (const auto& entity : simulation.EntityManager().Entities()) {
        // Entities that are no longer active stay in the list, so they are left out here.
        if (entity->IsActive()) entities.push_back(Describe(*entity));
    }
    const auto elixir = [&](GameSide side) {
        return simulation.ActiveTeamManager().GetActiveTeam(side).ElixirAmount().Raw;
    };
    return fmt::format(R"({{"tick":{},"elixir":[{},{}],"entities":[{}]}})", simulation.LastSimulatedGameTickIndex(),
                       elixir(GameSide::BOTTOM), elixir(GameSide::TOP), fmt::join(entities, ","));
}

} // namespace

void RunMatch(const MatchFile& match, bool trace, std::ostream& out) {
    const ManualClock clock;
    InputReaderGameSimulation simulation(match.Args, clock);
    const MatchDigest digest(simulation);

    simulation.StartSimulation();
    while (!simulation.IsCompleted()) {
        // After tick 4 this looks up tick 5. Inputs meant for ticks after the match has ended are
        // never queued.
        const auto due = match.InputsByTick.find(simulation.LastSimulatedGameTickIndex() + 1);
        if (due != match.InputsByTick.end()) {
            for (const GameInput input : due->second) simulation.AddInputToProcess(input);
        }
        simulation.IncrementSimulation();
        if (trace) out << DescribeTick(simulation) << '\n';
    }

    // The result is read only now that the loop has seen the match completed.
    out << fmt::format(R"({{"state":"{}","lastTick":{},"digest":"{}"}})", ToString(*simulation.Result()),
                       simulation.LastSimulatedGameTickIndex(), digest.ToString())
        << '\n';
}

} // namespace vexa
