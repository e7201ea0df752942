/*
 * Plays matches through the scene and checks two rules: a second match can't displace a running
 * one, and the player's summon reaches the simulation as the input of a tick. Both tests act on
 * the scene, then read the simulation behind it.
 */
#include "tests/client/match-scene/support/MatchSceneDriver.h"
#include "tests/core/CapturedLog.h"

#include <gmock/gmock.h>

namespace vexa {
namespace {

using Args = GameSceneInitializationArgs;
using testing::ElementsAre;

TEST(GameSceneOrchestrator, HoldsOneMatchAtATime) {
    MatchSceneDriver game;
    CapturedLog log;

    game.Summon(0, {0, 1});
    EXPECT_THAT(log.Warnings, ElementsAre("Could not get PlayerSide"));
    EXPECT_THROW(game.Open(Args::Preview({})), std::invalid_argument);
    EXPECT_FALSE(game.Scene.GameManager());

    game.Start();
    // The address is kept because a refused Open must leave the very same simulation running, not
    // an equal new one.
    const GameSimulation* running = &game.Simulation();
    game.Open(Args::Single());
    EXPECT_EQ(log.Errors.back(), "Game Manager is not null");
    EXPECT_EQ(&game.Simulation(), running);
    EXPECT_FALSE(game.IsShown("MapCard"));
}

TEST(GameSceneOrchestrator, PacksThePlayersMoveForTheNextTickAndCanPause) {
    MatchSceneDriver game;
    game.Start();
    game.Summon(2, {0, 1}, 0.5f);
    game.Run(0.1);

    const auto ticks = game.Simulation().GetAllSimulatedGameTicks();
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_THAT(ticks[0].Inputs,
                ElementsAre(GameInput::EntitySummonInput(GameSide::BOTTOM, 2, F64::Half, {F64(0), F64(1)})));

    game.Scene.TogglePauseState();
    const F64 pausedAt = game.Simulation().TimeElapsed();
    game.Run(1);
    EXPECT_EQ(game.Simulation().TimeElapsed(), pausedAt);
}

} // namespace
} // namespace vexa
