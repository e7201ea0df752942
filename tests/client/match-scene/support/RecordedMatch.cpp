/*
 * Plays a whole match between two bots in a plain loop and packs it as the replay, the result and
 * the digest that one side would keep. Everything that varies is derived from the seed, and no
 * step waits for real time.
 */
#include "tests/client/match-scene/support/RecordedMatch.h"

#include "bot/Bot.h"
#include "bot/TeamCreator.h"
#include "match-protocol/MatchReplaySerializationWizard.h"
#include "simulation/MatchDigest.h"
#include "simulation/sources/InputReaderGameSimulation.h"

namespace vexa {
namespace {

// The seed alone decides the draw, as the other inputs are left empty.
TeamSetup DrawTeam(uint32_t seed) {
    const OpposingTeam drawn = TeamCreator::CreateOpposingTeam(Team(), {}, seed);
    return TeamSetup::FromTeam(drawn.Team, drawn.EntityItemInstances);
}

} // namespace

// Teams are drawn from 2 * seed and 2 * seed + 1, so neighbouring seeds share none: 1 takes 2 and
// 3, 2 takes 4 and 5. The clock is never advanced, because the loop below increments the
// simulation itself.
RecordedMatch RecordedMatch::Play(uint32_t seed, GameSide side, int seconds) {
    const ManualClock clock;
    InputReaderGameSimulation simulation({.Seconds = seconds,
                                          .Seed = static_cast<int>(seed),
                                          .BotTeam = DrawTeam(2 * seed),
                                          .TopTeam = DrawTeam(2 * seed + 1),
                                          .TimelineEvents = {{TimelineEventType::ElixirUp_2x, F64(2), 1}}},
                                         clock);
    const MatchDigest digest(simulation);
    Bot bottom(simulation, GameSide::BOTTOM, seed);
    Bot top(simulation, GameSide::TOP, seed + 1);

    // Must be subscribed before the loop, since the final state arrives through this event and
    // both the replay and the result need it.
    CompletedState state{};
    const Subscription completion = simulation.GameSimulationCompleted.Subscribe(
        [&state](const GameSimulationCompletionArgs& args) { state = args.State; });

    simulation.StartSimulation();
    while (!simulation.IsCompleted()) {
        bottom.Update();
        top.Update();
        simulation.IncrementSimulation();
    }

    MatchHistoryEntry history;
    MatchReplaySerializationWizard::AddMatchReplayToMatchHistory(history, side, state, "Rival", 340,
                                                                 ProfilePictureId::Diamond_Default, simulation);
    return {history.Matches.back(), CompletedStateToMatchResult(state, side), digest.Value()};
}

} // namespace vexa
