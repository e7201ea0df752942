/*
 * Checks what lies over a match: the intro cards, the clock, the event banner and the result
 * screen. The tests drive the scene through a MatchSceneDriver, run it for fixed stretches of time
 * and then read nodes by path, so the numbers passed to Run add up along a test. The clock, banner
 * and result tests use a replay without inputs, which lets them choose the length and the events.
 * The result tests raise the end of the match by hand instead of playing to it.
 */
#include "platform/engine/canvas/Label.h"
#include "tests/client/match-scene/support/MatchSceneDriver.h"

#include <gmock/gmock.h>

namespace vexa {
namespace {

using Args = GameSceneInitializationArgs;

/// A match in which nobody plays a card.
Args QuietMatch(uint16_t seconds, std::vector<TimelineEventEntry> events = {}) {
    // The entry has no game ticks, so the replay feeds no input to either side.
    return Args::Replay({.Seconds = seconds, .TimelineEvents = std::move(events)});
}

// Returns with the result just announced and no further frame run, so a caller's timings count
// from the end of the match. The scene must have no other match on.
void EndWith(MatchSceneDriver& game, const GameEndedArgs& ending) {
    game.Start(QuietMatch(240));
    game.FinishIntro();
    game.Scene.GameManager()->GameEnded.Invoke(ending);
}

TEST(MatchIntro, ShowsTheMapThenBothPlayersAndOnlyThenStartsTheMatch) {
    MatchSceneDriver game;
    game.Open(Args::Single());
    game.Run(2.8);
    EXPECT_EQ(game.TextOf("MapCard/ArenaName/Title"), "Arena 1");

    game.Run(2);
    EXPECT_FALSE(game.IsShown("MapCard"));
    EXPECT_EQ(game.TextOf("VersusCard/Enemy/Name"), "Training Bot");
    EXPECT_EQ(game.TextOf("VersusCard/Enemy/Trophies"), "10");
    EXPECT_EQ(game.TextOf("VersusCard/Player/Name"), game.PlayerName);
    EXPECT_EQ(game.TextOf("VersusCard/Player/Trophies"), "120");
    EXPECT_FALSE(game.Simulation().IsStarted());

    game.Run(0.3);
    EXPECT_TRUE(game.Simulation().IsStarted());
    EXPECT_TRUE(game.IsShown("ReadyCard"));

    game.Run(0.6);
    EXPECT_FALSE(game.IsShown("Intro"));
}

// The first press begins on the map card and is held until long after the tutorial's card has
// come. Letting it go must not count as a tap on that card.
TEST(MatchIntro, TheTutorialsCardWaitsForAFreshTap) {
    MatchSceneDriver game;
    game.Open(Args::Tutorial(TutorialState::Completed));
    EXPECT_EQ(game.TextOf("MapCard/ArenaName/Title"), "Part 3/3");

    game.Press({320, 700});
    game.Run(10);
    game.Release();
    game.Run(2);
    EXPECT_EQ(game.TextOf("TutorialCard/Explanation"), "Here is the final challenge!");
    game.SavePicture("match-intro-tutorial");

    game.Tap(Vec2(600, 100));
    game.Run(1);
    EXPECT_FALSE(game.IsShown("Intro"));
}

// A tick lasts 0.04 s. At tick 26, 1.04 s are gone and 59.96 are left, which rounds up to 1:00.
// From 0:30 down the even seconds are red, so 0:29 is plain again. The moments must stay in rising
// order, as the match only runs forward.
TEST(MatchClock, RoundsUpAndBlinksThroughTheLastHalfMinute) {
    MatchSceneDriver game;
    game.Start(QuietMatch(61));
    const Label& clock = *game.Find("Clock/Time").Get<Label>();

    const struct {
        int Tick;
        std::string_view Text;
        bool IsRed;
    } moments[] = {{10, "1:01", false}, {26, "1:00", false},  {55, "0:59", false}, {735, "0:32", false},
                   {785, "0:30", true}, {812, "0:29", false}, {837, "0:28", true}, {1520, "0:01", false}};
    for (const auto& [tick, text, isRed] : moments) {
        ASSERT_TRUE(game.RunUntil([&] { return game.Simulation().LastSimulatedGameTickIndex() >= tick; }, 60));
        EXPECT_EQ(clock.Text(), text);
        EXPECT_EQ(clock.GetColor() != Color::White(), isRed) << text;
    }
}

// The events come at seconds 1, 3 and 5, and the checks at about 2.5, 4.5 and 6.5. The third event
// carries 3 and still reads x2, so that text does not come from its value.
TEST(MatchBanner, AnnouncesEachTimelineEventAndFadesAfterTheLast) {
    MatchSceneDriver game;
    game.Start(QuietMatch(60, {{0, F64::Ratio(3, 2).Raw, 1}, {1, F64(50).Raw, 3}, {2, F64(3).Raw, 5}}));
    game.Run(0.5);
    EXPECT_FALSE(game.IsShown("Controls/Banner"));

    for (const std::string_view text : {"x1.5 Move Speed", "+50.0 Health", "x2 Elixir"}) {
        game.Run(2);
        EXPECT_EQ(game.TextOf("Controls/Banner"), text);
    }
    game.SavePicture("match-banner");
    game.Run(1.2);
    EXPECT_FALSE(game.IsShown("Controls/Banner"));
}

// The profile already holds the new total, so the count starts at 120 - (-20) = 140 and runs to
// 120. Pass points did not change and get no row.
TEST(ResultScreen, CountsOnlyWhatChangedAndSignsALossOnce) {
    MatchSceneDriver game;
    EndWith(game, {.MatchResult = MatchResult::Lose, .BonusTrophies = -20, .BonusCoins = 5});
    EXPECT_FALSE(game.IsShown("Clock"));

    game.Run(5.4);
    EXPECT_EQ(game.TextOf("Rewards/Trophies/Count"), "140");
    EXPECT_EQ(game.TextOf("Rewards/Trophies/Bonus"), "-20");
    EXPECT_EQ(game.TextOf("Rewards/Coins/Bonus"), "+5");
    game.SavePicture("match-rewards");
    EXPECT_FALSE(game.IsShown("Rewards/PassPoints"));
    EXPECT_FALSE(game.IsShown("Result/OK"));

    game.Run(1.5);
    EXPECT_EQ(game.TextOf("Rewards/Trophies/Count"), "120");
    EXPECT_EQ(game.TextOf("Rewards/Coins/Count"), "1250");
    EXPECT_TRUE(game.IsShown("Result/OK"));
}

// Both rounds share one driver. That works because confirming the result turns the scene off,
// which the last check of a round proves before the next match opens.
TEST(ResultScreen, ATapHurriesItButOnlyTheButtonLeavesIt) {
    MatchSceneDriver game;
    for (const auto& [isHurried, seconds] : {std::pair{true, 0.55}, std::pair{false, 5.3}}) {
        EndWith(game, {.MatchResult = MatchResult::Win});
        const double start = game.GetEngine().Time();
        if (isHurried) game.Tap(Vec2(320, 360));
        EXPECT_TRUE(game.Scene.GameManager());

        game.ConfirmResult();
        EXPECT_NEAR(game.GetEngine().Time() - start, seconds, 0.1);
        EXPECT_FALSE(game.Scene.GameManager());
    }
}

} // namespace
} // namespace vexa
