/*
 * Plays networked matches against a scripted server in the same game tree and checks what the
 * client does when ticks come late, get lost or stop. A test opens or joins a match, has the
 * server send messages, ticks, patches or a kick, lets the game run, and then reads the
 * simulation, the screen or the requests and tickets that the server has recorded.
 */
#include "tests/client/match-scene/support/MatchSceneDriver.h"
#include "tests/client/match-scene/support/ScriptedMatchServer.h"

#include <gmock/gmock.h>

namespace vexa {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class NetworkedMatch : public testing::Test {
protected:
    /// More than the scripted match has.
    static constexpr int AllTicks = 105;

    void Open() {
        Game.Open(GameSceneInitializationArgs::Multi("ticket", ScriptedMatchServer::Address));
        Settle();
    }

    void JoinRunningMatch() {
        Server.Info.GameStarted = true;
        Open();
    }

    void Settle() { Game.Run(0.3); }

    // The server's list of tickets grows when a client connects, so a longer list tells that this
    // one is back. A failed ASSERT_TRUE ends this helper but not the test that called it.
    void Reconnect() {
        const size_t connections = Server.Tickets.size();
        Game.Line.FailsOnce = true;
        ASSERT_TRUE(Game.RunUntil([&] { return Server.Tickets.size() > connections; }));
        Settle();
    }

    MatchSceneDriver Game;
    ScriptedMatchServer& Server = Game.Root().AddChild("Server").Add<ScriptedMatchServer>(Game.Network);
};

TEST_F(NetworkedMatch, HoldsEachCardOfTheIntroUntilTheServerMovesOn) {
    Game.Scene.InitializeComponentsForFullScreenGame();
    Game.Run(8);
    EXPECT_TRUE(Game.IsShown("MapCard"));

    Game.Scene.InitializeGame(GameSceneInitializationArgs::Multi("ticket", ScriptedMatchServer::Address));
    Game.Run(8);
    EXPECT_THAT(Server.Tickets, ElementsAre("ticket"));
    EXPECT_EQ(Game.TextOf("VersusCard/Enemy/Name"), "Rival");
    EXPECT_FALSE(Game.Simulation().IsStarted());

    Server.Send(MessageHelpers::CreateGameStartedMessage());
    Game.FinishIntro();
    EXPECT_TRUE(Game.Simulation().IsStarted());
}

TEST_F(NetworkedMatch, PlaysAnInputOnlyWhenItComesBackAndLearnsTheOpponentsCardsWithIt) {
    JoinRunningMatch();
    Game.Summon(0, {1, -1});
    Settle();
    ASSERT_EQ(Server.Inputs.size(), 1u);

    ActiveTeamManager& teams = Game.Simulation().ActiveTeamManager();
    const EntityRep& card = *teams.GetActiveTeam(GameSide::TOP).TryGetEntityRep(0);
    // The player's own card waits too: its summon has reached the server, but takes effect when a
    // tick brings it back.
    EXPECT_FALSE(card.IsActive());

    const TeamMemberEntry rivalCard{EIT::t_Flikk, 3, 0};
    // One tick carries the player's returned input and the rival's summon. The team sent along
    // with it is what reveals the rival's card at level 3.
    const GameTick tick{
        1, {Server.Inputs[0], GameInput::EntitySummonInput(GameSide::BOTTOM, 0, F64(1), {F64(1), F64(1)})}};
    Server.Send(MessageHelpers::CreateGameTickArrayMessage(1, {&tick, 1}, GameSide::TOP,
                                                           ActiveTeam(TeamSetup::FromEntries({&rivalCard, 1}))));
    Settle();

    EXPECT_EQ(Game.Simulation().LastSimulatedGameTickIndex(), 1);
    EXPECT_TRUE(card.IsActive());
    const EntityRep* revealed = teams.GetActiveTeam(GameSide::BOTTOM).TryGetEntityRep(0);
    ASSERT_TRUE(revealed && revealed->IsActive());
    EXPECT_EQ(revealed->Level, 3);
}

TEST_F(NetworkedMatch, AsksForALostTickOnTheNinthArrayAndAgainOnlyAfterAPatchOrAReconnection) {
    const auto requestsAfter = [&](int first, int last) {
        Server.SendTicks(first, last);
        Settle();
        return Server.PatchRequests.size();
    };
    JoinRunningMatch();
    // Ticks 0 to 4 leave 5 as the first one missing. Ticks 20 to 27 are then eight arrays beyond
    // the gap, and 28 is the ninth, which brings the request.
    requestsAfter(0, 4);

    EXPECT_EQ(requestsAfter(20, 27), 0u);
    EXPECT_EQ(requestsAfter(28, 28), 1u);
    EXPECT_TRUE(Game.IsShown("Wifi"));
    EXPECT_EQ(requestsAfter(29, 40), 1u);

    // This patch does not contain tick 5, but it answers the request, so the next array may ask
    // again.
    Server.SendPatch(10, 12);
    EXPECT_EQ(requestsAfter(41, 41), 2u);

    Reconnect();
    EXPECT_EQ(requestsAfter(42, 42), 3u);
    EXPECT_THAT(Server.PatchRequests, ElementsAre(5, 5, 5));
}

TEST_F(NetworkedMatch, FetchesTheBeginningOfARunningMatchWithoutAWarning) {
    JoinRunningMatch();
    Server.SendTicks(60, 70);
    Settle();
    // The request starts at 0 because nothing has been received before tick 60. Unlike a gap in a
    // match already being followed, this must not show the warning.
    EXPECT_THAT(Server.PatchRequests, ElementsAre(0));
    EXPECT_FALSE(Game.IsShown("Wifi"));

    Server.SendPatch(0, 70);
    Game.Run(1);
    EXPECT_EQ(Game.Simulation().LastSimulatedGameTickIndex(), 70);
}

TEST_F(NetworkedMatch, StartsIfTheStartWasAnnouncedWhileItWasAway) {
    Open();
    Server.Info.GameStarted = true;
    // The changed duration must be ignored: the match keeps the 4 seconds it was opened with.
    Server.Info.Seconds = 99;
    Reconnect();

    EXPECT_TRUE(Game.Simulation().IsStarted());
    EXPECT_EQ(Game.Simulation().GameDurationInSeconds(), 4);
}

TEST_F(NetworkedMatch, EndsOnTheTicksAtHandWithReplayAndRewardsWhenTheServerHasLeft) {
    JoinRunningMatch();
    // The ticks arrive before the kick, so the match can play to its end without the server.
    Server.SendPatch(0, AllTicks);
    Server.Kick(MMDisconnectionReason::GameCompleted);
    Game.Run(9);

    EXPECT_FALSE(Game.IsShown("Failure"));
    EXPECT_EQ(Game.TextOf("Verdict"), "DRAW");
    EXPECT_EQ(Game.Data.Profile.CurrentTrophies, Game.PlayerTrophies - 20);
    EXPECT_EQ(Game.Data.Inventory.Balance(CurrencyType::Coin), Game.PlayerCoins + 15);

    const auto& matches = Game.Data.History.MatchHistory.Matches;
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_EQ(matches[0].EnemyDisplayName, "Rival");
    EXPECT_EQ(NumToSide(matches[0].PlayerSide), GameSide::TOP);
}

TEST_F(NetworkedMatch, ReportsTicksThatCanNoLongerComeAndForgetsThatByTheNextMatch) {
    JoinRunningMatch();
    // The ticks stop at 50, short of the match's end, and after the kick no patch can bring the
    // rest.
    Server.SendTicks(0, 50);
    Server.Kick(MMDisconnectionReason::GameCompleted);
    Game.Run(4);
    EXPECT_EQ(Game.TextOf("Failure/Reason"), "Poor Connection");
    EXPECT_THAT(Game.Data.History.MatchHistory.Matches, IsEmpty());
    Game.SavePicture("match-connection-lost");

    Game.Scene.TurnOffAll();
    Open();
    EXPECT_FALSE(Game.IsShown("Failure"));
}

TEST_F(NetworkedMatch, DoesNotReconnectOnceItHasEnded) {
    JoinRunningMatch();
    Server.SendPatch(0, AllTicks);
    ASSERT_TRUE(Game.RunUntil([&] { return Game.Simulation().LastSimulatedGameTickIndex() >= 97; }));

    Game.Line.FailsOnce = true;
    Game.Run(3);
    EXPECT_TRUE(Game.Simulation().IsCompleted());
    // The single ticket is that of the first connection, so the cut line has led to no second one.
    EXPECT_EQ(Server.Tickets.size(), 1u);
}

} // namespace
} // namespace vexa
