/*
 * Plays the game by touch from launch or home screen to the result, then checks where the tutorial
 * stands. Each test drives a GameDriver, and the two that fight matches share PlayToTheEnd to
 * finish them. The first goes through the three tutorial matches in one session, the second checks
 * that a training match leaves the tutorial state alone, and the third opens a new game per state
 * and reads the home screen.
 */
#include "client/toolkit/buttons/ButtonBase.h"
#include "tests/client/match-scene/support/HandDriver.h"
#include "tests/core/CapturedLog.h"
#include "tests/journeys/support/GameDriver.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace vexa {
namespace {

void DismissIntro(GameDriver& game) {
    // A card that is shown may still be off its place, so the wait also asks for x to be 0 before
    // the tap.
    ASSERT_TRUE(
        game.RunUntil([&] { return game.IsShown("TutorialCard") && game.Find("TutorialCard").Position().x == 0; }));
    game.Step();
    game.Tap("TutorialCard");
    ASSERT_TRUE(game.RunUntil([&] { return game.IsShown("Hand/Panel"); }));
}

/// Launches whatever is ready, straight at the opponent's nexuses, until the match is over.
void PlayToTheEnd(GameDriver& game, HandDriver& hand) {
    const GameSimulation& simulation = *game.MatchScene().TryGetSimulation();
    // Tries slots 0, 1, 2, 0 and so on, one per half second, so a slot gets its turn about every
    // 1.5 s. The simulation must already exist, and both callers wait for Hand/Panel first.
    for (int slot = 0; !simulation.IsCompleted(); slot = (slot + 1) % 3) {
        if (hand.IsReady(slot)) hand.Play(slot, {0.2f, 6});
        game.Run(0.5);
    }
}

TEST(FirstLaunch, LeadsThroughThreeTutorialMatchesToThePlayScreen) {
    // Declared before the game, so that errors logged while it boots count too.
    const CapturedLog log;
    GameDriver game({.Tutorial = TutorialState::PartOne, .IsOverLoopback = true});
    HandDriver hand(game, game.MatchScene());

    for (const TutorialState next : {TutorialState::PartTwo, TutorialState::PartThree, TutorialState::Completed}) {
        const int stage = static_cast<int>(next);
        SCOPED_TRACE(stage);
        // The first match comes up by itself after the launch; the later two start from the home
        // screen.
        if (next != TutorialState::PartTwo) game.Tap("Home/Play");
        // A failed ASSERT in the helper only returns from the helper, so this wrapper is what ends
        // the test.
        ASSERT_NO_FATAL_FAILURE(DismissIntro(game));

        game.Run(0.9);
        game.SavePicture(fmt::format("tutorial-{}-tap", stage));
        hand.Select(0);
        game.Run(0.8);
        game.SavePicture(fmt::format("tutorial-{}-drag", stage));

        PlayToTheEnd(game, hand);
        // Only the first match has to be won. The other two must advance the tutorial whatever
        // their result.
        if (next == TutorialState::PartTwo)
            EXPECT_EQ(game.MatchScene().TryGetSimulation()->Result(), CompletedState::BottomWin);
        ASSERT_TRUE(game.RunUntil(
            [&] { return game.IsShown("Result/OK") && game.Find("Result/OK").Get<ButtonBase>()->IsEnabled(); }));
        game.Tap("Result/OK");
        game.Run(2);
        EXPECT_EQ(game.Kit().TutorialStateManager.GetTutorialState(), next);
        EXPECT_TRUE(game.IsShown("Home/Play"));
        EXPECT_FALSE(game.IsShown("InConstruction")) << "the notice greets only a launch";
        // The level names the part to play next: after the first match stage is 1, which gives
        // "Part 2/3".
        EXPECT_EQ(game.TextOf("Home/Play/Level"),
                  next == TutorialState::Completed ? "" : fmt::format("Part {}/3", stage + 1));
    }
    EXPECT_THAT(log.Errors, testing::IsEmpty());
}

TEST(Training, HalfwayThroughTheTutorialLeavesItWhereItWas) {
    GameDriver game({.Tutorial = TutorialState::PartTwo});
    HandDriver hand(game, game.MatchScene());

    game.Tap("Home/Train");
    ASSERT_TRUE(game.RunUntil([&] { return game.IsShown("Hand/Panel"); }, 20));
    PlayToTheEnd(game, hand);
    ASSERT_TRUE(game.RunUntil(
        [&] { return game.IsShown("Result/OK") && game.Find("Result/OK").Get<ButtonBase>()->IsEnabled(); }));
    game.Tap("Result/OK");
    game.Run(2);

    EXPECT_EQ(game.Kit().TutorialStateManager.GetTutorialState(), TutorialState::PartTwo);
    EXPECT_EQ(game.TextOf("Home/Play/Level"), "Part 2/3");
}

TEST(Launch, OpensOnThePlayScreenMidTutorialAndWithTheNoticeOnceItIsDone) {
    for (const auto [tutorial, level, notice] : {std::tuple(TutorialState::PartTwo, "Part 2/3", false),
                                                 {TutorialState::PartThree, "Part 3/3", false},
                                                 {TutorialState::Completed, "", true}}) {
        SCOPED_TRACE(static_cast<int>(tutorial));
        // Without KeepsNotice, opening the game would already dismiss the notice, and the
        // Completed row would fail.
        GameDriver game({.Tutorial = tutorial, .KeepsNotice = true});

        EXPECT_EQ(game.GetCoordinator().CurrentSceneState(), SceneState::HomeMenu);
        EXPECT_EQ(game.TextOf("Home/Play/Level"), level);
        EXPECT_EQ(game.IsShown("InConstruction/Ok"), notice);
        if (notice) game.SavePicture("notice");
    }
}

} // namespace
} // namespace vexa
