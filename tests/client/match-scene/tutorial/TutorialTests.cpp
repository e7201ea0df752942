/*
 * Checks the tutorial from both sides: how its opponent launches cards, and how its hints guide
 * the player's finger. The first test runs the game manager alone on a manual clock, without a
 * scene. The others play through a HandDriver on top of a MatchSceneDriver and look for the hint's
 * ring, whose position is compared directly with cards and finger positions.
 */
#include "client/match-scene/tutorial/GameManagerTutorial.h"
#include "tests/client/match-scene/support/HandDriver.h"
#include "tests/client/match-scene/support/MatchSceneDriver.h"

#include <gtest/gtest.h>

namespace vexa {
namespace {

/// Where the hint's ring is, if one is shown.
std::optional<Vec2> HintedPoint(MatchSceneDriver& match) {
    // Asking takes time: the match runs on for 0.2 s first, so that the hint can catch up with
    // what just happened.
    match.Run(0.2);
    if (!match.IsShown("Hints/Ring")) return std::nullopt;
    return match.Find("Hints/Ring").WorldPosition();
}

// Launches are due at 5 s and then at even gaps: stage two at 5, 35 and 65, stage three at 5, 30,
// 55, 80 and 105.
TEST(Tutorial, TheOpponentLaunchesAFewCardsToEitherSideAndThenRests) {
    const struct {
        TutorialStage stage;
        size_t launches;
        int secondsBetween;
    } cases[] = {{TutorialStage::One, 0, 0}, {TutorialStage::Two, 3, 30}, {TutorialStage::Three, 5, 25}};

    for (const auto [stage, launches, secondsBetween] : cases) {
        ManualClock clock;
        GameManagerTutorial manager(stage, {}, clock, 7);
        GameSimulation* simulation = nullptr;
        const Subscription ready =
            manager.GameReady.Sub([&](const GameReadyArgs& args) { simulation = &args.GameSimulation; });
        // Must come after the subscription, as it is GameReady that fills in `simulation`, used
        // right below.
        manager.VisualsAreReady();

        // Nobody defends it.
        simulation->TargetBodies()
            .FindClosest({0, -8}, GameSide::BOTTOM, EntityLayer::Nexuses)
            ->Entity()
            .Status.InitializeHealth(1'000'000);
        // The clock moves by one tick length a pass, so the manager is never asked to catch up on
        // several ticks at once.
        while (!simulation->IsCompleted()) {
            clock.Advance(GameSimulation::TickLength);
            manager.Update();
        }

        // The list holds only ticks with inputs, so its size is the number of launches.
        const std::span<const GameTick> ticks = simulation->GetAllSimulatedGameTicks();
        ASSERT_EQ(ticks.size(), launches);
        // The first launch goes right, the next left, and so on. The counter moves on in the
        // second check, so the check of the time has to stay ahead of it.
        for (int launch = 0; const GameTick& tick : ticks) {
            const Vec2 direction = ToVector2(tick.Inputs.at(0).Direction());
            EXPECT_NEAR(tick.GameTickIndex * 0.04, 5 + launch * secondsBetween, 0.3);
            EXPECT_EQ(direction.x > 0, launch++ % 2 == 0);
            EXPECT_NEAR(direction.y, -0.24, 0.13);
        }
    }
}

// Three cards are played in each stage. With two assists, slots 0 and 1 are hinted and slot 2 is
// not.
TEST(Tutorial, HintsLeadFromCardToCardForAsManyLaunchesAsTheStageAllows) {
    for (const auto [stage, assists] :
         {std::pair{TutorialStage::One, 3}, {TutorialStage::Two, 2}, {TutorialStage::Three, 0}}) {
        MatchSceneDriver match;
        // The hand can be made before the match, since it looks up the simulation and the side
        // whenever it is used.
        HandDriver hand(match, match.Scene);
        match.SetTeam({EIT::t_Yurra, EIT::t_Bayu, EIT::c_Heal});
        match.Start(GameSceneInitializationArgs::Tutorial(stage));
        match.Run(1);

        for (int slot = 0; slot < 3; ++slot) {
            if (!hand.IsReady(slot)) EXPECT_FALSE(HintedPoint(match));
            ASSERT_TRUE(match.RunUntil([&] { return hand.IsReady(slot); }, 30));

            const std::optional<Vec2> hint = HintedPoint(match);
            ASSERT_EQ(hint.has_value(), slot < assists);
            if (hint) EXPECT_LT(glm::distance(*hint, hand.Card(slot).WorldPosition()), 1);
            // About 5.1 long, well over the 1.5 that a launch needs, so the card is really spent
            // and the next slot's turn comes.
            hand.Play(slot, {5, 1});
            match.Run(0.1);
        }
    }
}

// The expected launch is 3 long in both drag types. FingerFor turns it around for Pull, so the
// ring has to appear on the other side of the nexus there.
TEST(Tutorial, TheHintedDragLaunchesTowardsTheOpponentInEitherDragType) {
    for (const DragType type : {DragType::Push, DragType::Pull}) {
        MatchSceneDriver match;
        HandDriver hand(match, match.Scene);
        if (type == DragType::Pull) match.Kit.DragPreferenceManager.IncrementDragTypePreference();
        match.Start(GameSceneInitializationArgs::Tutorial(TutorialStage::One));
        match.Run(3);

        hand.Select(0);
        match.Run(1);
        EXPECT_LT(glm::distance(HintedPoint(match).value(), hand.FingerFor(Normalized({2, 1}) * 3.f)), 1);
    }
}

TEST(Tutorial, TheDragHintStepsAsideWhileThePlayerAims) {
    MatchSceneDriver match;
    HandDriver hand(match, match.Scene);
    match.Start(GameSceneInitializationArgs::Tutorial(TutorialStage::One));
    match.Run(3);

    hand.Select(0);
    match.Run(1);
    ASSERT_TRUE(HintedPoint(match));
    hand.Aim(0, {-4, 2});
    EXPECT_FALSE(HintedPoint(match));

    // Letting go short of a launch keeps the card, and the hint comes back.
    match.MoveTo(hand.FingerFor({0, 1}), 0.05);
    // The drag is now 1 long, under the 1.5 of a launch.
    match.Release();
    EXPECT_TRUE(HintedPoint(match));
}

} // namespace
} // namespace vexa
