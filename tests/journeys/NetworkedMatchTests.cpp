/*
 * Plays networked matches with whole clients against services on loopback, and checks that both
 * players, the services and the stored replays agree on how each match went. `OnlinePlayer` drives
 * one client, and `TwoPlayers` pairs two of them through search, play and result; the fixtures
 * built on it kill the services or fill their disk in between. Tests often wait through one player
 * and check both, so time has to move for both whichever is stepped. Helpers that assert return
 * only from themselves on failure, which is why callers wrap them in `ASSERT_NO_FATAL_FAILURE`.
 */
#include "client/toolkit/buttons/ButtonBase.h"
#include "local-services/backend/TitleContent.h"
#include "local-services/match-server/HostedMatch.h"
#include "local-services/match-server/MatchServer.h"
#include "match-protocol/MatchReplaySerializationWizard.h"
#include "simulation/MatchDigest.h"
#include "simulation/sources/ReplayReaderGameSimulation.h"
#include "simulation/sources/StreamReaderGameSimulation.h"
#include "tests/client/match-scene/support/HandDriver.h"
#include "tests/core/CapturedLog.h"
#include "tests/journeys/support/GameDriver.h"
#include "tests/journeys/support/LoopbackServices.h"
#include "tests/support/storage/FaultyDisk.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace vexa {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// The step of `WaitFor`: 25 frames make a second, so its default of 30 seconds takes about 750
// steps.
constexpr double TickSeconds = 0.04;

/// Somebody who plays networked matches over loopback.
class OnlinePlayer : public GameDriver {
public:
    OnlinePlayer() : GameDriver({.IsOverLoopback = true}) {}
    using GameDriver::GameDriver;

    SceneState Scene() { return GetCoordinator().CurrentSceneState(); }
    // There has to be a simulation, as the pointer is dereferenced unchecked. The tests wait for
    // `IsPlaying` or for the result before they call this.
    GameSimulation& Match() { return *MatchScene().TryGetSimulation(); }

    bool IsPlaying() { return IsShown("Hand/Panel") && !IsShown("Intro"); }

    /// As `RunUntil`, with one frame to a tick, since a match is long.
    [[nodiscard]] bool WaitFor(const std::function<bool()>& condition, double seconds = 30) {
        // The condition is checked before the first step, so one that already holds costs no time.
        // After the loop it is evaluated once more, so a condition with side effects runs twice in
        // the frame in which it comes true.
        for (; !condition() && seconds > 0; seconds -= TickSeconds) StepBy(TickSeconds);
        return condition();
    }

    void Wait(double seconds) {
        // A condition that never holds uses up the whole time; its false result is expected and
        // dropped.
        std::ignore = WaitFor([] { return false; }, seconds);
    }

    /// Plays the next of the team's cards by touch, if it is ready.
    void Launch(Vec2 launch) {
        HandDriver hand(*this, MatchScene());
        // The slot moves on even if nothing is launched, so one card that is not ready cannot
        // block the others. The first call tries slot 1, then come 2, 0 and 1 again.
        _slot = (_slot + 1) % 3;
        if (IsPlaying() && hand.IsReady(_slot)) hand.Play(_slot, launch);
    }

    void Attack() { Launch({0.2f, 6}); }

    void AwaitResult() {
        // The button has to be enabled as well as shown, or the tap that follows could come too
        // early to count.
        ASSERT_TRUE(WaitFor([&] { return IsShown("Result/OK") && Find("Result/OK").Get<ButtonBase>()->IsEnabled(); }));
    }

    /// Confirms the result, and holds what the client has against the backend and against its own next launch.
    void ExpectRewardsAndReplayAreKept() {
        Tap("Result/OK");
        Wait(1);
        EXPECT_TRUE(IsShown("Home/Play"));

        // Loaded from the services' own store, not from the client, so the comparisons below set
        // two separately held records against each other.
        const FlatGetDataResult stored = Services().Players().Load(Data().Profile.EntityId).Data;
        EXPECT_GT(stored.PassPoints, 0);
        EXPECT_EQ(Data().Profile.PassPoints, stored.PassPoints);
        EXPECT_EQ(Data().Profile.CurrentTrophies, stored.CurrentTrophies);
        EXPECT_EQ(Data().Inventory.Balance(CurrencyType::Coin), stored.Currencies.at(size_t(CurrencyType::Coin)));

        // A copy, because the client it came from is killed next. What the new launch loads has to
        // equal it.
        const MatchHistoryEntry history = Data().History.MatchHistory;
        Kill();
        Step();
        Open();
        EXPECT_EQ(Scene(), SceneState::HomeMenu);
        // Exactly one match is expected, so this helper suits only a player whose history was
        // empty before the match just confirmed.
        ASSERT_EQ(Data().History.MatchHistory.Matches.size(), 1u);
        EXPECT_EQ(Data().History.MatchHistory, history);
    }

    // Throws if the history is empty, so a match has to have been recorded first.
    const MatchReplayEntry& Replay() { return Data().History.MatchHistory.Matches.at(0); }

private:
    int _slot = 0;
};

/// Two whole clients. The top player attacks and wins; the bottom player launches a few cards.
class TwoPlayers : public testing::Test {
protected:
    // `Top` is constructed from `Bottom`, so `Bottom` has to stay declared before it. `Log` comes
    // before both, and so exists while they start up and until they are gone.
    explicit TwoPlayers(bool servicesKeepData = false)
        : Bottom({.IsOverLoopback = true, .ServicesKeepData = servicesKeepData}), Top{Bottom, {}} {}

    void Search() {
        // The names are set before the search because the versus cards and the replay's
        // `EnemyDisplayName` are later checked against them.
        Bottom.Data().Profile.SetDisplayName("Bo");
        Top.Data().Profile.SetDisplayName("Tove");
        Bottom.Tap("Home/Play");
        Top.Tap("Home/Play");
    }

    void Meet() {
        Search();
        AwaitStart();
    }

    void AwaitStart() {
        ASSERT_TRUE(Top.WaitFor([&] { return Top.IsPlaying() && Bottom.IsPlaying(); }, 60));
    }

    void BothPlay(int seconds) {
        // Both launch once a second, and only `Top` is stepped, which has to carry `Bottom` along.
        for (int second = 0; second < seconds; ++second) {
            Top.Attack();
            Bottom.Launch({-3, 1});
            Top.Wait(1);
        }
    }

    void PlayToTheSameResult() {
        // `Bottom` launches nothing from here on, which leaves the win to `Top`. At half a second
        // a turn, 600 turns give the match about 300 seconds before it counts as stalled.
        for (int turn = 0; !Top.Match().IsCompleted(); ++turn) {
            ASSERT_LT(turn, 600) << "the match has stalled";
            Top.Attack();
            Top.Wait(0.5);
        }
        ASSERT_NO_FATAL_FAILURE(Top.AwaitResult());
        ASSERT_NO_FATAL_FAILURE(Bottom.AwaitResult());
        EXPECT_EQ(Top.TextOf("Result/Verdict"), "VICTORY");
        EXPECT_EQ(Bottom.TextOf("Result/Verdict"), "DEFEAT");
        // Equal verdicts could still hide a match that ran longer on one client, so the last ticks
        // are compared as well.
        EXPECT_EQ(Top.Match().LastSimulatedGameTickIndex(), Bottom.Match().LastSimulatedGameTickIndex());
    }

    void ExpectBothKeepTheMatch() {
        // Each call kills its client and opens it again, so the replays compared below are those
        // that a new launch has loaded.
        ASSERT_NO_FATAL_FAILURE(Top.ExpectRewardsAndReplayAreKept());
        ASSERT_NO_FATAL_FAILURE(Bottom.ExpectRewardsAndReplayAreKept());
        EXPECT_EQ(Top.Replay().GameTicks, Bottom.Replay().GameTicks);
        EXPECT_EQ(Top.Replay().PlayerSide, 1);
        EXPECT_EQ(Top.Replay().EnemyDisplayName, "Bo");
        // At least one member has to have a real item type: a team of default entries would also
        // be non-empty.
        EXPECT_THAT(Top.Replay().EnemyTeam,
                    Contains(testing::Field(&TeamMemberEntry::EntityItemType, testing::Ne(EIT{}))));
        // The same match moved the two players' trophies apart, in the winner's favour.
        EXPECT_GT(Top.Data().Profile.CurrentTrophies, Bottom.Data().Profile.CurrentTrophies);
    }

    CapturedLog Log;
    OnlinePlayer Bottom;
    OnlinePlayer Top;
};

TEST_F(TwoPlayers, MeetAndPlayToTheSameResult) {
    Search();
    ASSERT_TRUE(Top.WaitFor([&] { return Top.IsShown("Intro/VersusCard"); }));
    // A second for the card to settle before its texts are read and the picture is taken.
    Top.Wait(1);
    EXPECT_EQ(Top.TextOf("VersusCard/Enemy/Name"), "Bo");
    EXPECT_EQ(Bottom.TextOf("VersusCard/Enemy/Name"), "Tove");
    Top.SavePicture("online-versus");

    ASSERT_NO_FATAL_FAILURE(AwaitStart());
    BothPlay(8);
    ASSERT_NO_FATAL_FAILURE(PlayToTheSameResult());
    Top.SavePicture("online-victory");

    ExpectBothKeepTheMatch();
    // On a line without loss no patch should be needed. The next test, with loss, demands the
    // warning that this one forbids.
    EXPECT_THAT(Log.Warnings, testing::Not(Contains(HasSubstr("patch"))));
    EXPECT_THAT(Log.Errors, IsEmpty());
}

TEST_F(TwoPlayers, AgreeThoughAThirdOfThePacketsAreLost) {
    // Set before the search, so packets are already being lost while the players join the match,
    // not just during play.
    Bottom.Line().Loss = Top.Line().Loss = 0.3;
    // A fixed seed for the losses on this line, so that they are drawn from the same random
    // sequence in every run.
    Top.Line().Chance.seed(2);

    ASSERT_NO_FATAL_FAILURE(Meet());
    BothPlay(8);
    ASSERT_NO_FATAL_FAILURE(PlayToTheSameResult());

    ExpectBothKeepTheMatch();
    EXPECT_THAT(Log.Warnings, Contains(HasSubstr("patch is necessary")));
    EXPECT_THAT(Log.Errors, IsEmpty()) << "neither should have had to connect again";
}

TEST_F(TwoPlayers, AgreeAfterATenSecondOutage) {
    ASSERT_NO_FATAL_FAILURE(Meet());
    BothPlay(4);

    Bottom.Line().Loss = 1;
    // The end of the outage is fixed before any of the waits below, so the time they take is part
    // of the ten seconds and does not lengthen it.
    const Clock::TimePoint mended = Top.GetClock().Now() + std::chrono::seconds(10);
    Top.Attack();
    ASSERT_TRUE(Top.WaitFor([&] { return Bottom.IsShown("Connection/Wifi"); }, 6));
    Bottom.Wait(0.4);
    Bottom.SavePicture("online-wifi");
    // Cards launched during the outage give `Bottom` inputs that it has missed and must catch up
    // on.
    Top.Attack();
    ASSERT_TRUE(Top.WaitFor([&] { return Top.GetClock().Now() >= mended; }));
    Bottom.Line().Loss = 0;

    BothPlay(4);
    // The two clients need not show the same tick at the same moment, but may be no more than 3
    // ticks apart, which is 0.12 seconds.
    EXPECT_NEAR(Bottom.Match().LastSimulatedGameTickIndex(), Top.Match().LastSimulatedGameTickIndex(), 3);
    ASSERT_NO_FATAL_FAILURE(PlayToTheSameResult());
    ExpectBothKeepTheMatch();
}

TEST_F(TwoPlayers, AgreeAfterOneCrashesAndComesBack) {
    ASSERT_NO_FATAL_FAILURE(Meet());
    BothPlay(8);

    // The server hears no goodbye, and still holds the old connection when the new one comes.
    Top.Line().Loss = 1;
    // The line carries nothing while the client dies and is mended before the new one opens, which
    // could not connect otherwise.
    Top.Kill();
    Top.Line().Loss = 0;
    Bottom.Wait(2);
    Top.Open();
    // The new launch goes straight into the match and does not pass through the home screen.
    EXPECT_EQ(Top.Scene(), SceneState::Game);

    ASSERT_NO_FATAL_FAILURE(AwaitStart());
    ASSERT_NO_FATAL_FAILURE(PlayToTheSameResult());
    ExpectBothKeepTheMatch();
    EXPECT_THAT(Log.Errors, IsEmpty());
}

TEST(LonePlayer, MeetsTheAiOpponentAndRejoinsAfterTheConnectionIsLostForGood) {
    const CapturedLog log;
    OnlinePlayer player;
    player.Tap("Home/Play");
    player.Wait(2);
    player.SavePicture("online-matchmaking");

    // A restart goes on with the same search.
    player.Restart();
    // Nothing is tapped after the restart, so only the earlier search can raise this curtain.
    ASSERT_TRUE(player.WaitFor([&] { return player.Scene() == SceneState::HomeToGameTransition; }, 5));
    player.Run(0.5);
    player.SavePicture("online-curtain");
    ASSERT_TRUE(player.WaitFor([&] { return player.IsPlaying(); }));
    // A few cards of the player's own hold the AI opponent back, so that the match outlasts the minute in which the
    // client gives the line up.
    for (int second = 0; second < 5; ++second) {
        player.Launch({-3, 1});
        player.Wait(1);
    }

    player.Line().Loss = 1;
    ASSERT_TRUE(player.WaitFor([&] { return player.IsShown("Connection/Failure"); }, 60));
    player.Wait(1);
    // After `Connection/Failure` appears the client has given up, so mending the line is not
    // enough: the test restarts it below.
    EXPECT_EQ(player.TextOf("Failure/Reason"), "Failed to find server");
    player.SavePicture("online-failure");

    player.Line().Loss = 0;
    player.Restart();
    // The player launches nothing more, so the AI opponent is left to win. The long limit lets the
    // match play out to its end.
    ASSERT_TRUE(player.WaitFor([&] { return player.IsShown("Result"); }, 240));
    ASSERT_NO_FATAL_FAILURE(player.AwaitResult());
    EXPECT_EQ(player.TextOf("Result/Verdict"), "DEFEAT");
    player.ExpectRewardsAndReplayAreKept();
}

TEST(LonePlayer, IsToldThatTheServerIsFullAndPlaysOnceASeatFrees) {
    const CapturedLog log;
    OnlinePlayer player;
    // A crowd holds every seat, in matches of its own.
    services::SeatBook& seats = player.Services().Seats();
    // Holders and tickets are kept in step, seat by seat, so that a part of the crowd can later be
    // named by its tickets alone.
    std::vector<services::SeatBook::Holder> crowd;
    std::vector<std::string> tickets;
    for (size_t seat = 0; seat < seats.Total(); ++seat) {
        tickets.push_back(fmt::format("crowd{}", seat));
        // The seat number is spread over the last two parts of the address, so each holder gets
        // its own: seat 0 gives 0 and 1, seat 249 gives 0 and 250, and seat 250 gives 1 and 1.
        crowd.push_back({tickets.back(), fmt::format("127.1.{}.{}", seat / 250, seat % 250 + 1)});
    }
    seats.Take(crowd);

    player.Tap("Home/Play");
    // `BotAfter` counts milliseconds. Two seconds beyond it an AI opponent would be due, so what
    // still holds the player back is the lack of a seat.
    player.Wait(services::ServicesSettings{}.BotAfter.count() / 1000.0 + 2);
    EXPECT_EQ(player.TextOf("Matchmaking/Status"), "Server Full: Waiting...");
    EXPECT_EQ(player.Scene(), SceneState::HomeMenu);
    player.SavePicture("online-server-full");

    // One of the crowd's matches closes: its seats go to the player, who meets the AI opponent.
    seats.GiveBack(std::span(tickets).first(2));
    // Two seats were given back, those of the first two tickets. The player does nothing: the
    // waiting search has to notice by itself.
    ASSERT_TRUE(player.WaitFor([&] { return player.IsPlaying(); }));
    EXPECT_THAT(log.Infos, Contains(HasSubstr("waits for a seat")));
    EXPECT_THAT(log.Errors, IsEmpty());
}

TEST(Curtain, AServerThatIsReadyEarlyIsJoinedOnceTheFieldIsStaged) {
    const CapturedLog log;
    OnlinePlayer player;
    player.Tap("Home/Play");
    ASSERT_TRUE(player.WaitFor([&] { return player.Scene() == SceneState::HomeToGameTransition; }));

    // A hitch: the services' time passes, and the curtain's hardly does.
    player.StepBy(1);
    // The single long frame lets the server's message arrive while the curtain is still rising.
    // Without these two checks the test could pass without ever having met that order of events.
    ASSERT_THAT(log.Infos, Contains("MatchmakingStateUpdated: Server Is Ready"));
    ASSERT_EQ(player.Scene(), SceneState::HomeToGameTransition);
    // The message alone must not start a match: there is no game manager until the curtain is
    // through.
    EXPECT_EQ(player.MatchScene().GameManager(), nullptr);

    EXPECT_TRUE(player.WaitFor([&] { return player.IsPlaying(); }));
    EXPECT_THAT(log.Errors, IsEmpty());
}

TEST(Curtain, ASearchThatCannotStartSaysSoAndStaysOnThePlayScreen) {
    OnlinePlayer player;
    player.Services().IsOffline = true;
    player.Tap("Home/Play");
    ASSERT_TRUE(player.WaitFor([&] { return player.IsShown("Toasts/Memo"); }, 5));

    EXPECT_EQ(player.TextOf("Toasts/Memo"), "The search did not start. Try again.");
    player.SavePicture("toast-search-did-not-start");
    // Time enough for a late change of scene to show, so that staying at home is more than a first
    // impression.
    player.Wait(2);
    EXPECT_EQ(player.Scene(), SceneState::HomeMenu);
    EXPECT_TRUE(player.IsShown("Home/Play"));
}

TEST(Curtain, AFailureWhileOrAfterItRisesLeadsBackToThePlayScreen) {
    // A new client for each case, so the second does not start from what the first left behind.
    for (const SceneState failsIn : {SceneState::HomeToGameTransition, SceneState::Game}) {
        SCOPED_TRACE(static_cast<int>(failsIn));
        OnlinePlayer player;
        player.Tap("Home/Play");
        ASSERT_TRUE(player.WaitFor([&] { return player.Scene() == failsIn; }));
        // The services go away in the very frame in which the scene reaches the state under test.
        player.Services().IsOffline = true;
        player.Run(0.5);
        EXPECT_EQ(player.TextOf("Toasts/Memo"), "No match was found. Try again.");
        if (failsIn == SceneState::Game) player.SavePicture("toast-no-match");

        player.Services().IsOffline = false;
        player.Wait(2);
        EXPECT_EQ(player.Scene(), SceneState::HomeMenu);
        EXPECT_FALSE(player.IsShown("Intro"));

        // A failed search must leave nothing that blocks the next one, so the same client searches
        // again and gets into a match.
        player.Tap("Home/Play");
        EXPECT_TRUE(player.WaitFor([&] { return player.IsPlaying(); }));
    }
}

/// Services that are killed now and then, and started again on the same data directory and another port.
class RestartedServices : public TwoPlayers {
protected:
    // The kept data is what lets a restarted service know the match that was running when it was
    // killed.
    RestartedServices() : TwoPlayers(/*servicesKeepData*/ true) {}

    // Asked of `Bottom` for both players. The cast throws if a client runs on another kind of
    // services.
    LoopbackServices& Services() { return dynamic_cast<LoopbackServices&>(Bottom.Services()); }

    // Stops the services and leaves the games running, unlike `OnlinePlayer::Kill`, which ends one
    // client. The lines of the players named here are cut first and mended once the services are
    // down, ready for the restart.
    void Kill(std::initializer_list<OnlinePlayer*> players) {
        // A kill leaves no goodbye.
        for (OnlinePlayer* player : players) player->Line().Loss = 1;
        Services().Stop();
        for (OnlinePlayer* player : players) player->Line().Loss = 0;
    }

    /// Its data has the ticket and the address, so it goes straight back into the match.
    static void RestartOne(OnlinePlayer& player) {
        player.Kill();
        player.Open();
        EXPECT_EQ(player.Scene(), SceneState::Game);
    }

    /// Their reconnections go to the old port, so they are started again.
    void RestartBoth() {
        RestartOne(Bottom);
        RestartOne(Top);
    }

    static bool HasCaughtUp(OnlinePlayer& player) {
        // A client that has no simulation, or one that does not read a stream, gives null here and
        // counts as not caught up. So does a stream that has not started, even with no ticks left
        // to run.
        const auto* match = dynamic_cast<StreamReaderGameSimulation*>(player.MatchScene().TryGetSimulation());
        return match && match->IsStarted() && match->CalculateRemainingGameTicks() <= 2;
    }

    static int PassPointsFor(MatchResult result) {
        // Taken from the built-in content, so the expected numbers follow a change of that content
        // without an edit here.
        return services::TitleContent::Parse(services::TitleContent::BuiltInText()).Matches.PassPoints.GetDelta(result);
    }

    /// The whole match, run again from the inputs in a player's history, ends where the player's own did.
    static void ExpectTheReplayEndsAlike(OnlinePlayer& player) {
        // The player's own simulation is read too, so this has to come before
        // `ExpectRewardsAndReplayAreKept`, which leaves the match and kills the client.
        const MatchReplayEntry& replay = player.Replay();
        ManualClock clock;
        ReplayReaderGameSimulation again(MatchReplaySerializationWizard::SetupOf(replay), clock,
                                         MatchReplaySerializationWizard::TicksOf(replay));
        again.StartSimulation();
        while (!again.IsCompleted()) again.IncrementSimulation();
        // The tick index shows that both runs are equally long, and the digest that they went the
        // same way.
        EXPECT_EQ(again.LastSimulatedGameTickIndex(), player.Match().LastSimulatedGameTickIndex());
        EXPECT_EQ(TickDigest(again), TickDigest(player.Match()));
    }
};

TEST_F(RestartedServices, BothPlayersComeBackAfterEachOfTwentyKillsAndAreCreditedOnce) {
    ASSERT_NO_FATAL_FAILURE(Meet());
    std::mt19937 chance(19);
    for (int kill = 0; kill < 20; ++kill) {
        SCOPED_TRACE(kill);
        const int tick = Top.Match().LastSimulatedGameTickIndex();
        // Kills 0, 4, 8, 12 and 16 follow a launch, so some kills come soon after an input. `Top`
        // holds its attacks back, or the match could end before all twenty.
        if (kill % 4 == 0) Bottom.Launch({-3, 1});
        // Between 1 and 75 ticks, so 0.04 to 3 seconds: the kills fall at uneven points of the
        // match. The fixed seed repeats them from run to run.
        Top.Wait(std::uniform_int_distribution(1, 75)(chance) * TickSeconds);
        ASSERT_FALSE(Top.Match().IsCompleted()) << "the match ended before its twentieth kill";

        // Mostly on the same port, as with `--port`: the clients come back by themselves. Else they are restarted,
        // and play the match again from its start, faster than it runs, up to where it now is.
        Kill({&Bottom, &Top});
        // False for kills 4, 9, 14 and 19, so four of the twenty restarts change the port.
        const bool keepsPort = kill % 5 != 4;
        Services().Restart(keepsPort);
        if (!keepsPort) RestartBoth();
        ASSERT_TRUE(Top.WaitFor(
            [&] {
                // A client whose budget for reconnections is spent gives up, and is started again by its player.
                for (OnlinePlayer* player : {&Bottom, &Top}) {
                    if (player->IsShown("Connection/Failure")) RestartOne(*player);
                }
                // A restarted client runs the match again from its start, so having few ticks left
                // is not enough: it also has to be past the tick noted before the kill.
                return HasCaughtUp(Bottom) && HasCaughtUp(Top) && Top.Match().LastSimulatedGameTickIndex() > tick;
            },
            60));
    }

    ASSERT_NO_FATAL_FAILURE(PlayToTheSameResult());
    EXPECT_EQ(TickDigest(Top.Match()), TickDigest(Bottom.Match()));
    ExpectTheReplayEndsAlike(Bottom);
    ExpectTheReplayEndsAlike(Top);
    ExpectBothKeepTheMatch();
    // An exact amount, not a minimum: a match credited again after one of the kills would show up
    // as too many points.
    EXPECT_EQ(Top.Data().Profile.PassPoints, PassPointsFor(MatchResult::Win)) << "credited once";
    EXPECT_EQ(Bottom.Data().Profile.PassPoints, PassPointsFor(MatchResult::Lose)) << "credited once";
    EXPECT_THAT(Log.Errors, IsEmpty());
}

TEST_F(RestartedServices, APlayerOfTheBuiltInServicesRejoinsAfterTheGameIsClosedOrKilled) {
    std::mt19937 chance(7);
    for (const bool isClosed : {true, false}) {
        SCOPED_TRACE(isClosed ? "closed" : "killed");
        // Each case gets a player who has not played yet, which the check for a single match in
        // the history at the end depends on.
        OnlinePlayer& player = isClosed ? Bottom : Top;
        player.Tap("Home/Play");
        ASSERT_TRUE(player.WaitFor([&] { return player.IsPlaying(); }, 60));
        // From 1 to 30 launches half a second apart, so the game ends somewhere in the first 15
        // seconds or so of play.
        for (int launches = std::uniform_int_distribution(1, 30)(chance); launches > 0; --launches) {
            player.Launch({0.2f, 6});
            player.Wait(0.5);
        }
        const int tick = player.Match().LastSimulatedGameTickIndex();

        // The services die with the game that holds them, and start with it again.
        if (isClosed) player.Finish(player.GetGame().Save());
        Kill({&player});
        player.Kill();
        player.Wait(30);
        // Noted after the 30 seconds of absence and before the services start, so that only time
        // in which the match could run is measured.
        const Clock::TimePoint startedAt = player.GetClock().Now();
        Services().Restart();
        player.Open();
        ASSERT_EQ(player.Scene(), SceneState::Game);
        ASSERT_TRUE(player.WaitFor([&] { return player.IsPlaying(); }, 10));

        // Time stood still while nobody ran the match.
        const auto ranFor = (player.GetClock().Now() - startedAt) / GameSimulation::TickLength;
        // Nothing played may be lost, and no more ticks may be added than fit into the time since
        // the restart, with one to spare. Had the match run on during the absence, about 750 ticks
        // would have come on top.
        EXPECT_GE(player.Match().LastSimulatedGameTickIndex(), tick);
        EXPECT_LE(player.Match().LastSimulatedGameTickIndex(), tick + ranFor + 1);

        for (int turn = 0; !player.Match().IsCompleted(); ++turn) {
            ASSERT_LT(turn, 600) << "the match has stalled";
            player.Launch({0.2f, 6});
            player.Wait(0.5);
        }
        ASSERT_NO_FATAL_FAILURE(player.AwaitResult());
        ExpectTheReplayEndsAlike(player);
        EXPECT_EQ(player.Replay().EnemyDisplayName, services::MatchSetup::BotName);
        ASSERT_NO_FATAL_FAILURE(player.ExpectRewardsAndReplayAreKept());
    }
    EXPECT_THAT(Log.Errors, IsEmpty()) << "the AI opponent was run again as it had played";
}

TEST_F(RestartedServices, AMatchThatEndsJustBeforeAKillIsCreditedOnceWhenTheServicesStartAgain) {
    OnlinePlayer& player = Bottom;
    player.Tap("Home/Play");
    ASSERT_TRUE(player.WaitFor([&] { return player.IsPlaying(); }, 60));

    // Holding the winnings makes the gap that the test needs: the match is over, and its credit
    // has not yet reached the store.
    Services().IsOffline = Services().HoldsWinnings = true;
    for (int turn = 0; !player.Match().IsCompleted(); ++turn) {
        ASSERT_LT(turn, 600) << "the match has stalled";
        player.Launch({0.2f, 6});
        player.Wait(0.5);
    }
    // Against the AI opponent the result is not fixed, so the expected points are worked out from
    // how the match really ended.
    const MatchResult result = CompletedStateToMatchResult(*player.Match().Result(), GameSide::BOTTOM);
    // A reference into the client's own data. It stays good through the loop below because that
    // kills only the services.
    const std::string& entityId = player.Data().Profile.EntityId;
    ASSERT_EQ(Services().Players().Load(entityId).Data.PassPoints, 0) << "not credited before the kill";

    // Once with what it won still waiting, and once more after it has been credited.
    for (int kill = 0; kill < 2; ++kill) {
        Kill({&player});
        Services().IsOffline = Services().HoldsWinnings = false;
        Services().Restart();
        player.Wait(1);
        // The first round expects the waiting credit to arrive, the second expects the same amount
        // again: a credit repeated at the restart would double it.
        EXPECT_EQ(Services().Players().Load(entityId).Data.PassPoints, PassPointsFor(result)) << kill;
    }
    ASSERT_NO_FATAL_FAILURE(player.AwaitResult());
    ASSERT_NO_FATAL_FAILURE(player.ExpectRewardsAndReplayAreKept());
}

TEST_F(RestartedServices, APlayerWhoPlaysAgainAtOnceRejoinsTheNewMatchAfterTheGameIsKilled) {
    OnlinePlayer& player = Bottom;
    player.Tap("Home/Play");
    ASSERT_TRUE(player.WaitFor([&] { return player.IsPlaying(); }, 60));
    for (int turn = 0; !player.Match().IsCompleted(); ++turn) {
        ASSERT_LT(turn, 600) << "the match has stalled";
        player.Launch({0.2f, 6});
        player.Wait(0.5);
    }
    ASSERT_NO_FATAL_FAILURE(player.AwaitResult());
    player.Tap("Result/OK");
    player.Wait(1);

    // The first match still lingers on the server when the second one is cut short.
    player.Tap("Home/Play");
    ASSERT_TRUE(player.WaitFor([&] { return player.IsPlaying(); }, 30));
    player.Wait(2);
    // Belongs to the second match, which is the one that has to be found again.
    const int tick = player.Match().LastSimulatedGameTickIndex();
    Kill({&player});
    player.Kill();
    Services().Restart();
    // The services run for a moment before the game that holds them has signed in.
    player.Wait(1);
    player.Open();
    ASSERT_EQ(player.Scene(), SceneState::Game);
    ASSERT_TRUE(player.WaitFor([&] { return player.IsPlaying(); }, 10));
    // The first match has been played to its end, so a match that is still running can only be the
    // second.
    EXPECT_FALSE(player.Match().IsCompleted());
    EXPECT_GE(player.Match().LastSimulatedGameTickIndex(), tick);
}

/// The services are killed in the middle of a match and started again; both games give up on it and ask to be
/// started again, and their players do so `away` seconds later.
class ReopenedMatch : public RestartedServices {
protected:
    void KillTheServicesAndWaitForBothToGiveUp() {
        ASSERT_NO_FATAL_FAILURE(Meet());
        BothPlay(4);
        Kill({&Bottom, &Top});
        // The services stay down until both clients have given up, so that neither slips back in
        // by itself and the return depends on the players.
        ASSERT_TRUE(
            Top.WaitFor([&] { return Top.IsShown("Connection/Failure") && Bottom.IsShown("Connection/Failure"); }, 90));
        Services().Restart();
    }

    /// As `Open`, but leaves the notice on the screen.
    static void OpenAndKeepTheNotice(OnlinePlayer& player) {
        player.Kill();
        // The base class has to be named, because `OnlinePlayer::Launch`, which plays a card,
        // hides the one that starts the game.
        player.GameDriver::Launch();
        ASSERT_TRUE(player.RunUntil([&] { return player.GetGame().GetCoordinator() != nullptr; }));
        player.Step(2);
    }
};

TEST_F(ReopenedMatch, WaitsForPlayersWhoStartTheirGamesAgainHalfAMinuteLater) {
    ASSERT_NO_FATAL_FAILURE(KillTheServicesAndWaitForBothToGiveUp());
    Top.SavePicture("reopened-match-restart-to-rejoin");
    // Counted from the restart of the services, so the match has to stay open for at least this
    // long with nobody connected.
    Top.Wait(30);
    RestartBoth();
    ASSERT_TRUE(Top.WaitFor([&] { return HasCaughtUp(Bottom) && HasCaughtUp(Top); }, 30));
    ASSERT_NO_FATAL_FAILURE(PlayToTheSameResult());
    ExpectBothKeepTheMatch();
    // Both levels are searched, so the test does not depend on the one at which the server reports
    // that nobody came.
    for (const auto* lines : {&Log.Infos, &Log.Warnings})
        EXPECT_THAT(*lines, testing::Not(Contains(HasSubstr(services::MatchServer::NobodyCame))));
}

TEST_F(ReopenedMatch, TellsWhoIsBackFirstThatItWaitsForTheOtherPlayer) {
    ASSERT_NO_FATAL_FAILURE(KillTheServicesAndWaitForBothToGiveUp());
    RestartOne(Top);
    ASSERT_TRUE(Top.WaitFor([&] { return Top.IsShown("Connection/Waiting"); }, 5)) << "a field that does not move";
    EXPECT_THAT(Top.TextOf("Waiting/Message"), HasSubstr("waits for the other player to come back"));
    Top.Wait(45);
    EXPECT_TRUE(Top.IsShown("Connection/Waiting")) << "still said after a while";
    Top.SavePicture("reopened-match-waits-for-the-other-player");

    RestartOne(Bottom);
    ASSERT_TRUE(Top.WaitFor([&] { return HasCaughtUp(Bottom) && HasCaughtUp(Top); }, 30));
    // The notice has to go for the first player and must not be up for the second either.
    EXPECT_FALSE(Top.IsShown("Connection/Waiting"));
    EXPECT_FALSE(Bottom.IsShown("Connection/Waiting")) << "nobody was waited for once the second player was back";
    ASSERT_NO_FATAL_FAILURE(PlayToTheSameResult());
}

TEST_F(ReopenedMatch, ThatNobodyCameBackToInTimeIsSaidOnceOnTheNextHomeScreen) {
    ASSERT_NO_FATAL_FAILURE(KillTheServicesAndWaitForBothToGiveUp());
    const int topTrophies = Top.Data().Profile.CurrentTrophies;
    // `ReturnTime` counts from the restart, and two seconds more let the server close the match.
    Top.Wait(std::chrono::duration<double>(services::HostedMatch::ReturnTime).count() + 2);

    for (OnlinePlayer* player : {&Top, &Bottom}) {
        ASSERT_NO_FATAL_FAILURE(OpenAndKeepTheNotice(*player));
        EXPECT_EQ(player->Scene(), SceneState::HomeMenu);
        ASSERT_TRUE(player->IsShown("InConstruction/FirstWord"));
        EXPECT_EQ(player->TextOf("InConstruction/FirstWord/Heading"), "A match ended for nothing");
        EXPECT_THAT(player->TextOf("InConstruction/FirstWord/Text"), HasSubstr("nobody won or lost trophies"));
    }
    Top.SavePicture("reopened-match-ended-for-nothing");
    EXPECT_EQ(Top.Data().Profile.CurrentTrophies, topTrophies);

    // Told once, also when the game is killed at once, with the notice still open or not, or closed later.
    Top.Tap("InConstruction/Ok");
    // `Top` has confirmed its notice and `Bottom` has not. Both are killed next, and neither may
    // be told again.
    Top.Wait(1);
    for (OnlinePlayer* player : {&Top, &Bottom}) {
        ASSERT_NO_FATAL_FAILURE(OpenAndKeepTheNotice(*player));
        EXPECT_FALSE(player->IsShown("InConstruction/FirstWord")) << "told again after a kill";
    }
    Top.Restart();
    EXPECT_FALSE(Top.IsShown("InConstruction/FirstWord"));
}

/// Held before the services start, so that their files go through it.
struct HeldDisk {
    FaultyDisk Disk;
};

/// Two players whose services keep their matches on a disk that fills in the middle of a match.
class FillingDisk : public HeldDisk, public TwoPlayers {
protected:
    // `HeldDisk` is the first base, so the disk is there before `TwoPlayers` starts the services
    // and outlives them when the test ends. Swapping the two bases would break that.
    FillingDisk() : TwoPlayers(/*servicesKeepData*/ true) {}

    /// The match journal's writes find no room; the players' store is untouched.
    void Fill() { Disk.Fail(DiskCall::Write, DiskError::Full, "matches.sqlite-wal"); }

    [[nodiscard]] bool BothSeeTheServerWait() {
        return Top.WaitFor([&] { return Top.IsShown("Connection/Waiting") && Bottom.IsShown("Connection/Waiting"); },
                           5);
    }

    // Both players are looked up in the services that `Bottom` holds. The player's client has to
    // be open, since its id is read from its data.
    int StoredTrophies(OnlinePlayer& player) {
        return Bottom.Services().Players().Load(player.Data().Profile.EntityId).Data.CurrentTrophies;
    }
};

TEST_F(FillingDisk, TheMatchStandsStillWhileTheServerCannotSaveItAndGoesOnFromTheSameTick) {
    ASSERT_NO_FATAL_FAILURE(Meet());
    BothPlay(6);

    Fill();
    ASSERT_TRUE(BothSeeTheServerWait());
    EXPECT_THAT(Bottom.TextOf("Waiting/Message"), HasSubstr("cannot save the match"));
    // The tick and the clock's text are both noted: the simulation and what the player sees have
    // to stand still together.
    const int stoodAt = Top.Match().LastSimulatedGameTickIndex();
    const std::string clock = Top.TextOf("Clock/Time");
    // An attack during the standstill must not start the match moving again on the client that
    // made it.
    Top.Attack();
    Top.Wait(8);
    Bottom.SavePicture("online-server-waiting");
    for (OnlinePlayer* player : {&Top, &Bottom}) {
        EXPECT_EQ(player->Match().LastSimulatedGameTickIndex(), stoodAt) << "the match ran on without its players";
        EXPECT_EQ(player->TextOf("Clock/Time"), clock);
        EXPECT_TRUE(player->IsShown("Connection/Waiting")) << "still said after a while";
    }

    Disk.Heal();
    // The notice goes by itself within two seconds of the disk having room, without a restart or a
    // tap.
    ASSERT_TRUE(
        Top.WaitFor([&] { return !Top.IsShown("Connection/Waiting") && !Bottom.IsShown("Connection/Waiting"); }, 2));
    Top.Wait(1);
    for (OnlinePlayer* player : {&Top, &Bottom}) {
        // A second of play after the heal, not the eight seconds that the server stood still.
        EXPECT_GT(player->Match().LastSimulatedGameTickIndex(), stoodAt);
        EXPECT_LT(player->Match().LastSimulatedGameTickIndex(), stoodAt + 2 * GameTicksPerSecond);
    }

    ASSERT_NO_FATAL_FAILURE(PlayToTheSameResult());
    ExpectBothKeepTheMatch();
}

TEST_F(FillingDisk, AMatchThatStandsStillForLongerThanAPlayerMayBeAwayIsCalledOffForNothing) {
    ASSERT_NO_FATAL_FAILURE(Meet());
    BothPlay(6);
    // Read before the standstill, as the values that the clients and the store must still hold at
    // the end.
    const int topTrophies = Top.Data().Profile.CurrentTrophies;
    const int bottomTrophies = Bottom.Data().Profile.CurrentTrophies;

    Fill();
    ASSERT_TRUE(BothSeeTheServerWait());
    // The limit that the server itself keeps, plus five seconds for the word to reach both
    // screens.
    ASSERT_TRUE(Top.WaitFor([&] { return Top.IsShown("Result/CalledOff") && Bottom.IsShown("Result/CalledOff"); },
                            std::chrono::duration<double>(services::HostedMatch::LongestStandStill).count() + 5));
    ASSERT_NO_FATAL_FAILURE(Top.AwaitResult());
    ASSERT_NO_FATAL_FAILURE(Bottom.AwaitResult());
    Top.SavePicture("online-called-off");
    for (OnlinePlayer* player : {&Top, &Bottom}) {
        EXPECT_THAT(player->TextOf("CalledOff/Sentence"), HasSubstr("called off. Nobody won or lost trophies."));
        // A match that is called off has no winner, so the verdict stays empty and the sentence
        // takes its place.
        EXPECT_EQ(player->TextOf("Result/Verdict"), "");
        EXPECT_FALSE(player->IsShown("Connection/Waiting"));
        EXPECT_FALSE(player->Match().IsCompleted()) << "it ended where it stood, not played out";
    }
    EXPECT_EQ(Top.Data().Profile.CurrentTrophies, topTrophies);
    EXPECT_EQ(Bottom.Data().Profile.CurrentTrophies, bottomTrophies);

    // Healed before the panels are confirmed, so the checks on history and store below run with a
    // disk that takes writes again.
    Disk.Heal();
    for (OnlinePlayer* player : {&Top, &Bottom}) {
        player->Tap("Result/OK");
        player->Wait(1);
        EXPECT_TRUE(player->IsShown("Home/Play"));
        EXPECT_THAT(player->Data().History.MatchHistory.Matches, IsEmpty()) << "nothing of it is kept";
        EXPECT_EQ(Bottom.Services().Players().Load(player->Data().Profile.EntityId).Data.MatchesEndedForNothing, 0)
            << "to be told again, though the panel said it";
    }
    // The store and the clients are checked apart, as a change in only one of them would otherwise
    // go unseen.
    EXPECT_EQ(StoredTrophies(Top), topTrophies);
    EXPECT_EQ(StoredTrophies(Bottom), bottomTrophies);
    EXPECT_EQ(Top.Data().Profile.CurrentTrophies, topTrophies);
    EXPECT_EQ(Bottom.Data().Profile.CurrentTrophies, bottomTrophies);
}

TEST_F(FillingDisk, AMatchCalledOffIsNotPlayedAgainWhenTheServicesStartAgainBeforeTheDiskHeals) {
    ASSERT_NO_FATAL_FAILURE(Meet());
    BothPlay(6);
    const int topTrophies = Top.Data().Profile.CurrentTrophies;
    const int bottomTrophies = Bottom.Data().Profile.CurrentTrophies;
    // A copy of the id, since `Bottom` is killed below and not opened again, and `StoredTrophies`
    // would need its data.
    const std::string bottomId = Bottom.Data().Profile.EntityId;

    Fill();
    ASSERT_TRUE(Top.WaitFor([&] { return Top.IsShown("Result/CalledOff") && Bottom.IsShown("Result/CalledOff"); },
                            std::chrono::duration<double>(services::HostedMatch::LongestStandStill).count() + 5));
    // Both go home, and the services start again on a disk that still cannot take the journal's writes.
    for (OnlinePlayer* player : {&Top, &Bottom}) player->Kill();
    // The services are still there with both clients killed, so they can be stopped and started on
    // their own.
    auto& services = dynamic_cast<LoopbackServices&>(Bottom.Services());
    services.Stop();
    services.Restart();
    Top.Open();
    EXPECT_EQ(Top.Scene(), SceneState::HomeMenu) << "led back into the match that was called off";
    // Longer than the server would hold a match open for its players, so one wrongly brought back
    // would have come to an end by now.
    Top.Wait(std::chrono::duration<double>(services::HostedMatch::ReturnTime).count() + 2);

    Disk.Heal();
    // With the disk healed, anything still waiting to be written gets its chance before the store
    // is read.
    Top.Wait(1);
    EXPECT_EQ(StoredTrophies(Top), topTrophies);
    EXPECT_EQ(services.Players().Load(bottomId).Data.CurrentTrophies, bottomTrophies);
    EXPECT_THAT(Top.Data().History.MatchHistory.Matches, IsEmpty());
}

/// Whether the shown node at `path` lies clear of each shown one of `others`.
bool IsClearOf(OnlinePlayer& player, std::string_view path, std::initializer_list<std::string_view> others) {
    const Rect bounds = player.Find(path).WorldBounds();
    // A hidden node cannot be overlapped, so it is passed over before its bounds are asked for.
    // One shown node that shares any area with `path` makes the answer false.
    return std::ranges::none_of(others, [&](std::string_view other) {
        return player.IsShown(other) && !bounds.Intersection(player.Find(other).WorldBounds()).IsEmpty();
    });
}

TEST_F(FillingDisk, PanelsWhileTheWholeDiskStaysFullComeWithTheirOkAndOverlapNothing) {
    ASSERT_NO_FATAL_FAILURE(Meet());
    BothPlay(6);
    // The journal, the players' store and the games' own files alike.
    Disk.Fail(DiskCall::Write, DiskError::Full);
    // One disk failure covers both rounds and is not healed. The first round ends the match
    // already under way, the second a new one that is held up while its intro is still on screen.
    for (const bool duringTheIntro : {false, true}) {
        SCOPED_TRACE(duringTheIntro ? "called off during the intro" : "called off in play");
        ASSERT_TRUE(Top.WaitFor([&] { return Top.IsShown("Result") && Bottom.IsShown("Result"); },
                                std::chrono::duration<double>(services::HostedMatch::LongestStandStill).count() + 10));
        // The moment at which both panels are up. The OK may follow at most 2.5 seconds later,
        // measured on the same clock.
        const Clock::TimePoint shown = Top.GetClock().Now();
        ASSERT_NO_FATAL_FAILURE(Top.AwaitResult());
        EXPECT_LE(Top.GetClock().Now() - shown, std::chrono::milliseconds(2500)) << "the OK came long after the panel";
        Top.Wait(3);
        Top.SavePicture(duringTheIntro ? "full-disk-called-off-during-the-intro" : "full-disk-called-off");
        for (OnlinePlayer* player : {&Top, &Bottom}) {
            EXPECT_THAT(player->TextOf("CalledOff/Sentence"), HasSubstr("called off"));
            EXPECT_FALSE(player->IsShown("Intro")) << "the intro's cards lie under the result";
            EXPECT_FALSE(player->IsShown("Connection/Waiting"));
            // Even with no file of the game's own to be written, the tap has to lead home.
            player->Tap("Result/OK");
        }
        Top.Wait(1);
        EXPECT_TRUE(Top.IsShown("Home/Play") && Bottom.IsShown("Home/Play"));
        // The second round ends here, as what follows only sets up the match for a round still to
        // come.
        if (duringTheIntro) break;

        // Matchmaking needs no disk, but the new match cannot be kept from its first tick.
        Search();
        ASSERT_TRUE(Top.WaitFor([&] { return Top.IsShown("Connection/Waiting") && Top.IsShown("Intro"); }, 30));
        // Looks again every half second until the intro is gone, at most 20 times, because the
        // cards and the notice may move between two looks.
        for (double waited = 0; Top.IsShown("Intro") && waited < 10; waited += 0.5) {
            for (const std::string_view part : {"Connection/Waiting", "Waiting/Title"}) {
                ASSERT_TRUE(
                    IsClearOf(Top, part, {"Intro/MapCard", "Intro/VersusCard/Enemy", "Intro/VersusCard/Player"}))
                    << part << " after " << waited << " s";
            }
            // Comparing a double for equality works here, as steps of 0.5 add up without rounding:
            // the seventh look is at exactly 3.
            if (waited == 3) Top.SavePicture("full-disk-waiting-during-the-intro");
            Top.Wait(0.5);
        }
    }
}

} // namespace
} // namespace vexa
