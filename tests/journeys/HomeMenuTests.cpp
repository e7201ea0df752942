/*
 * Plays the home menu through its own screen and compares what it shows with the data behind it.
 * One test wins a match against an idle second player and checks that the counters first show the
 * old amounts and then the new ones. The other throws random gestures at the menu, lets it settle
 * and checks that one canvas is on, in its place, with counters that agree with the holdings.
 */
#include "client/data/DataContext.h"
#include "client/home-menu/HomeMenuOrchestrator.h"
#include "client/home-menu/navigation/MenuTransition.h"
#include "client/toolkit/buttons/ButtonBase.h"
#include "tests/journeys/support/Shopper.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace vexa {
namespace {

// Reads the digits at the start of the label and stops at the first other character, so "1,200"
// would give 1; a label without a leading number throws.
int NumberAt(GameDriver& game, std::string_view path) {
    return std::stoi(game.TextOf(path));
}

void ExpectCountersShowTheHoldings(GameDriver& game) {
    EXPECT_EQ(NumberAt(game, "UpperBar/Coins"), game.Data().Inventory.Balance(CurrencyType::Coin));
    EXPECT_EQ(NumberAt(game, "UpperBar/Gems"), game.Data().Inventory.Balance(CurrencyType::Gem));
}

TEST(HomeMenuJourney, AWinFliesToTheCountersWhenTheMenuComesBack) {
    GameDriver first;
    GameDriver second(first, {});
    const int coins = NumberAt(first, "UpperBar/Coins");
    const int trophies = NumberAt(first, "Home/Trophies/Amount");

    first.Tap("Home/Play");
    second.Tap("Home/Play");
    ASSERT_TRUE(first.RunUntil([&] { return first.GetCoordinator().CurrentSceneState() == SceneState::Game; }));

    // Only one of the two plays.
    const auto isOver = [&] {
        return first.IsShown("Result/OK") && first.Find("Result/OK").Get<ButtonBase>()->IsEnabled();
    };
    for (int turn = 0; turn < 300 && !isOver(); ++turn) {
        // The taps move over four places, x = 140, 260, 380 and 500, and start again; a drag up
        // the screen follows each.
        first.Tap(Vec2(140 + 120 * (turn % 4), 190));
        first.Drag({320, 700}, {320, 500});
        first.Run(1);
    }
    first.Tap("Result/OK");

    first.Run(0.5);
    // Half a second after leaving the result the counters still hold the old amounts, which gives
    // the win something to fly to.
    EXPECT_EQ(NumberAt(first, "UpperBar/Coins"), coins);
    EXPECT_EQ(NumberAt(first, "Home/Trophies/Amount"), trophies);
    first.SavePicture("menu-after-a-win");

    first.Run(1);
    ExpectCountersShowTheHoldings(first);
    EXPECT_GT(NumberAt(first, "UpperBar/Coins"), coins);
    EXPECT_GT(first.Data().Profile.CurrentTrophies, trophies);
    EXPECT_EQ(NumberAt(first, "Home/Trophies/Amount"), first.Data().Profile.CurrentTrophies);
}

/// Taps and drags at random, often faster than the menu moves, but never starts a match.
void Fumble(GameDriver& game, Dice& dice) {
    const Vec2 screen = game.GetEngine().ScreenSize();
    const auto anywhere = [&] { return Vec2{dice.Between(0, screen.x), dice.Between(0, screen.y)}; };

    const Vec2 point = anywhere();
    // A tap in this band could hit the play button, so it becomes a drag of at least 60 units
    // instead.
    const bool mayStartAMatch = game.IsShown("Home/Play") && point.y > 150 && point.y < 320;
    if (dice.Roll(0, 3) == 0 || mayStartAMatch) {
        game.Drag(point, point + DirectionOf(dice.Between(0, 360)) * dice.Between(60, 500), dice.Between(0.05f, 0.3f));
    } else {
        game.Tap(point);
    }
    game.Step(dice.Roll(0, 20));
}

TEST(HomeMenuJourney, NoFumblingLeavesACanvasOrACounterAstray) {
    for (const uint64_t seed : {1, 2, 3}) {
        Shopper game;
        game.BecomeRich();
        MenuTransition& transition = game.Menu().Context().Transition;
        Dice dice(seed);

        // A failure ends the rounds of its seed and lets the later seeds run none, so the first
        // trace stays the one to read.
        for (int round = 0; round < 40 && !HasFailure(); ++round) {
            SCOPED_TRACE(fmt::format("seed {}, round {}", seed, round));
            for (int i = 0; i < 20; ++i) Fumble(game, dice);
            game.Run(2.5);

            ASSERT_FALSE(transition.IsMoving());
            const CanvasStateBroadcaster& target = CanvasStateOf(transition.ContentOf(transition.Target()));
            EXPECT_TRUE(target.IsOn());
            EXPECT_EQ(target.Offset(), Vec2(0));

            for (int i = 0; i < MainCanvasCount; ++i) {
                const CanvasHolder page = MainCanvas{i};
                // If the target is no main canvas, every page has to be off and the counters are
                // not compared.
                EXPECT_EQ(CanvasStateOf(transition.ContentOf(page)).IsOn(), page == transition.Target());
                if (page == transition.Target()) ExpectCountersShowTheHoldings(game);
            }

            // A back button is too small to be found by chance.
            if (game.IsShown("Back")) game.Tap("Back");
        }
    }
}

} // namespace
} // namespace vexa
