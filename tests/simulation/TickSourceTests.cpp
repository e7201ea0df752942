/*
 * Checks where simulations get their ticks from: a stream delivered in ranges, a recorded replay,
 * live input and a list of timed preview cards. Tests feed a source, step it, then compare the
 * last tick reached or the ticks recorded. The manual clock is never moved here, so progress comes
 * from the calls to IncrementSimulation alone. SummonAt builds a tick with one input, and its slot
 * number tells otherwise equal ticks apart.
 */
#include "simulation/sources/PreviewGameSimulation.h"
#include "simulation/sources/ReplayReaderGameSimulation.h"
#include "simulation/sources/StreamReaderGameSimulation.h"
#include "tests/core/CapturedLog.h"
#include "tests/simulation/Arena.h"

#include <gmock/gmock.h>

namespace vexa {
namespace {

using enum GameSide;
using testing::ElementsAre;

const GameSimulationInitializationArgs Args{.Seconds = 60,
                                            .BotTeam = TeamOf({EIT::c_Power, EIT::c_Speed, EIT::c_Shield})};

GameTick SummonAt(int tick, int slot) {
    return {tick, {GameInput::EntitySummonInput(BOTTOM, slot, F64(0), F64Vec2::Up)}};
}

// Copies the result into a vector, which the matchers can compare and print. Ticks without input
// do not show up in it.
std::vector<GameTick> Recorded(const GameSimulation& simulation) {
    const auto ticks = simulation.GetAllSimulatedGameTicks();
    return {ticks.begin(), ticks.end()};
}

TEST(StreamReader, CatchesUpInShrinkingBursts) {
    const ManualClock clock;
    StreamReaderGameSimulation stream(Args, clock);
    stream.StartSimulation();
    stream.AddPermittedGameTicks(0, 29, {});

    // The backlog before each call is 30, 14, 10, 6, 4, 2, 1 and 0 ticks, so a burst depends on
    // how much is waiting. The bursts add up to the 30 permitted ticks.
    for (const int burst : {16, 4, 4, 2, 2, 1, 1, 0}) {
        const int before = stream.LastSimulatedGameTickIndex();
        stream.IncrementSimulation();
        EXPECT_EQ(stream.LastSimulatedGameTickIndex() - before, burst);
    }
}

TEST(StreamReader, WaitsAtAGapNamesItAndKeepsTheFirstCopyOfATick) {
    // Ranges include both ends. Ticks 3 and 4 wait until 0 to 2 arrive, then play runs to 4 and
    // names 5 as missing. The reversed range 7 to 6 changes nothing. The last delivery overlaps
    // ticks already held and closes the gap; -1 means that nothing is missing.
    const struct {
        int start, end;
        std::vector<GameTick> ticks;
        int reached, missing;
    } deliveries[] = {
        {3, 4, {SummonAt(4, 0)}, -1, 0},
        {8, 9, {SummonAt(9, 1)}, -1, 0},
        {0, 2, {}, 4, 5},
        {7, 6, {}, 4, 5},
        {4, 9, {SummonAt(6, 2), SummonAt(9, 0)}, 9, -1},
    };
    const ManualClock clock;
    StreamReaderGameSimulation stream(Args, clock);
    stream.StartSimulation();

    for (const auto& [start, end, ticks, reached, missing] : deliveries) {
        stream.AddPermittedGameTicks(start, end, ticks);
        for (int step = 0; step < 10; ++step) stream.IncrementSimulation();
        EXPECT_EQ(stream.LastSimulatedGameTickIndex(), reached) << start;
        EXPECT_EQ(stream.PotentialMissingTickIndex(), missing) << start;
    }
    // Tick 9 keeps slot 1 from its first delivery, not slot 0 from the second.
    EXPECT_THAT(Recorded(stream), ElementsAre(SummonAt(4, 0), SummonAt(6, 2), SummonAt(9, 1)));
}

TEST(ReplayReader, PlaysItsTicksUntilOneIsOutOfOrder) {
    const CapturedLog log;
    const ManualClock clock;
    // Tick 5 comes after 7 and stops the playback there, so 9 is not played either, although the
    // loop steps far enough to reach it.
    ReplayReaderGameSimulation replay(Args, clock, {SummonAt(3, 0), SummonAt(7, 1), SummonAt(5, 2), SummonAt(9, 2)});
    replay.StartSimulation();
    for (int tick = 0; tick < 10; ++tick) replay.IncrementSimulation();

    EXPECT_THAT(Recorded(replay), ElementsAre(SummonAt(3, 0), SummonAt(7, 1)));
    EXPECT_EQ(log.Errors.size(), 2u);
}

TEST(InputReader, HandsAServerItsTicksFromAnIndexOn) {
    Arena arena(Args);
    for (int tick = 0; tick < 6; ++tick) {
        // Ticks 0, 2 and 4 get slots 0, 1 and 2; the odd ticks stay empty.
        if (tick % 2 == 0) arena.Simulation.AddInputToProcess(SummonAt(tick, tick / 2).Inputs.front());
        arena.Step();
    }

    // One element more than there are ticks to copy. The filler tick 99 shows that the last place
    // is left untouched.
    std::vector<GameTick> window(4, SummonAt(99, 0));
    const auto [tickCount, nonEmptyTickCount] = arena.Simulation.GameTicksFromN(window, 3);
    EXPECT_EQ(tickCount, 3);
    EXPECT_EQ(nonEmptyTickCount, 1);
    // Ticks 3 to 5 are written from the front of the window, and the empty ones become a default
    // GameTick without their number.
    EXPECT_THAT(window, ElementsAre(GameTick{}, SummonAt(4, 2), GameTick{}, SummonAt(99, 0)));
    // The start index is included: from 2 on, ticks 2 and 4 have input.
    EXPECT_EQ(arena.Simulation.NonEmptyTicksFromN(2).size(), 2u);
    EXPECT_EQ(arena.Simulation.NonEmptyTicksFromN(5).size(), 0u);
}

TEST(Preview, PlacesItsCardsAfterTheirTickAtLevelOne) {
    const ManualClock clock;
    PreviewGameSimulation preview(
        {.Seconds = 5}, clock,
        {{F64::Ratio(3, 2), EIT::t_Yurra, TOP, {}, F64(1)}, {F64(2), EIT::t_Duke, BOTTOM, {}, F64(1), false, {1, 2}}});
    preview.StartSimulation();

    const struct {
        int tick;
        F64Vec2 position;
        int health;
    } launches[] = {{38, {0, 8}, 550}, {50, {1, 2}, 660}};
    // 1.5 seconds are 37.5 ticks, so the first card appears in tick 38; 2 seconds are exactly tick
    // 50. The card without a position of its own lands at {0, 8}.
    for (const auto& [tick, position, health] : launches) {
        const size_t before = preview.EntityManager().Entities().size();
        // A new entity ends the wait, and completion ends it if no card comes. The newest entity
        // is then the last in the list.
        while (preview.EntityManager().Entities().size() == before && !preview.IsCompleted())
            preview.IncrementSimulation();

        const GameEntity& launched = *preview.EntityManager().Entities().back();
        EXPECT_EQ(preview.LastSimulatedGameTickIndex(), tick);
        EXPECT_EQ(launched.Position(), position);
        EXPECT_EQ(launched.Status.CurrentHealthPoints(), health);
    }
}

} // namespace

} // namespace vexa
