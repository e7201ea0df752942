/*
 * Runs the local match managers on a clock moved by hand and checks when their simulations
 * advance. A manager announces its simulation through GameReady, which also serves a subscriber
 * who comes after the announcement; Play then moves time and manager forward together.
 */
#include "client/match-scene/managers/GameManagerPreview.h"
#include "client/match-scene/managers/GameManagerSingle.h"

#include <gmock/gmock.h>

namespace vexa {
namespace {

using testing::ElementsAre;

// Steps the clock by one tick before each update, so that the manager is never handed a long
// stretch at once.
void Play(IGameManager& manager, ManualClock& clock, int seconds) {
    for (int step = 0; step < seconds * GameTicksPerSecond; ++step) {
        clock.Advance(GameSimulation::TickLength);
        manager.Update();
    }
}

TEST(BufferedAction, GivesALateSubscriberTheLastValueOnce) {
    BufferedAction<int> action;
    std::vector<int> early, late;

    const Subscription first = action.Sub([&](int value) { early.push_back(value); });
    action.Invoke(1);
    action.Invoke(2);
    const Subscription second = action.Sub([&](int value) { late.push_back(value); });
    action.Invoke(3);

    EXPECT_THAT(early, ElementsAre(1, 2, 3));
    EXPECT_THAT(late, ElementsAre(2, 3));
}

TEST(GameManagerSingle, RunsOnlyAfterTheIntroAndDropsTheTimeOfAPause) {
    ManualClock clock;
    GameManagerSingle manager(Team(), {}, clock, 7);
    GameSimulation* simulation = nullptr;
    manager.GameReady.Sub([&](const GameReadyArgs& args) { simulation = &args.GameSimulation; }).Reset();
    ASSERT_TRUE(simulation);
    EXPECT_EQ(simulation->GameDurationInSeconds(), 240);
    EXPECT_THAT(simulation->TimelineEvents(), ElementsAre(TimelineEvent{TimelineEventType::ElixirUp_2x, F64(2), 180}));

    // Of these spans just 4 and 16 seconds count, which makes 20: the first 5 pass before the
    // visuals are ready, and the 30 of the pause are not caught up.
    Play(manager, clock, 5);
    manager.VisualsAreReady();
    Play(manager, clock, 4);
    manager.SetPauseState(true);
    Play(manager, clock, 30);
    manager.SetPauseState(false);
    Play(manager, clock, 16);

    EXPECT_EQ(simulation->LastSimulatedGameTickIndex() + 1, 20 * GameTicksPerSecond);
    EXPECT_FALSE(simulation->GetAllSimulatedGameTicks().empty()) << "The bot never moved";
}

TEST(GameManagerPreview, LoopsItsScriptsAndKeepsEachAliveUntilTheNextIsAnnounced) {
    ManualClock clock;
    GameManagerPreview manager({{.Seconds = 1}, {.Seconds = 2}, {.Seconds = 3}}, clock);

    std::vector<int> lengths;
    const GameSimulation* previous = nullptr;
    const Subscription ready = manager.GameReady.Sub([&](const GameReadyArgs& args) {
        // Reads the previous simulation through a plain pointer, so it must still exist when the
        // next one is announced.
        EXPECT_TRUE(!previous || previous->IsCompleted());
        EXPECT_FALSE(args.GameSimulation.IsStarted());
        previous = &args.GameSimulation;
        lengths.push_back(previous->GameDurationInSeconds());
    });
    manager.TriggerPreviewLoop();
    // The scripts begin at 0, 1, 3, 6 and 7 seconds and the next would at 9, so 8 seconds give
    // five lengths.
    Play(manager, clock, 8);

    EXPECT_THAT(lengths, ElementsAre(1, 2, 3, 1, 2));
}

} // namespace
} // namespace vexa
