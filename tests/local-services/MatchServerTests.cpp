/*
 * Plays whole matches between guests and the match server inside one process, on a clock that the
 * tests move. A test enters its players, brings them into the match, lets one side attack until
 * the guests have their results, and then compares the players' data with what the match info
 * promised. The contenders of a test share one list, which waiting, connecting, updating and
 * playing out all go through. Players therefore have to be entered before `Begin`, which waits on
 * the watcher of the last one and connects those who are in the list by then.
 */
#include "local-services/match-server/HostedMatch.h"
#include "shared/functions/BackendKeys.h"
#include "tests/local-services/ServicesTest.h"
#include "tests/local-services/support/MatchGuest.h"
#include "tests/match-listener/TicketWatcher.h"

namespace vexa {
namespace {

using namespace std::chrono_literals;
using services::HostedMatch;
using services::Seat;

class MatchServerTest : public ServicesTest {
protected:
    /// A player with a ticket, on a line of their own.
    struct Contender {
        // Members are initialised in the order of their declaration: the ticket exists before the
        // data is read, and `Line` and `Before` are ready when `Guest` takes them. Reordering the
        // members would hand `Guest` something not yet built.
        Contender(BackendCaller& caller, InMemoryServices& services, const Clock& clock)
            : Ticket(caller.NewTicket()),
              Before(caller.Data()),
              Line(services.Network),
              Guest(Line, clock, Before.EntityItems),
              Watcher(services, "services", caller.EntityId, Ticket) {}

        std::string Ticket;
        FlatGetDataResult Before;
        InMemoryLine Line;
        MatchGuest Guest;
        TicketWatcher Watcher;
    };

    Contender& Enter(BackendCaller& caller) { return _contenders.emplace_back(caller, _services, _clock); }

    // Nothing is checked here, since some callers expect a rejection; they look at the guest
    // afterwards. Only this guest is updated in the three rounds, not the other contenders.
    void Connect(MatchGuest& guest, const std::string& ticket) {
        guest.Connect(_services.Address(), ticket);
        for (int round = 0; round < 3; ++round) {
            _services.Update();
            guest.Update();
        }
    }

    /// Waits for the match, joins it and sits through the introduction.
    void Begin() {
        while (!_contenders.back().Watcher.Listening.IsDone()) Step();
        for (Contender& contender : _contenders) Connect(contender.Guest, contender.Ticket);
        Pass(HostedMatch::IntroTime + 1s);
    }

    /// `attacker` launches card after card until the match has ended for everyone.
    void PlayOut(MatchGuest& attacker) {
        const auto hasEnded = [](const Contender& contender) { return contender.Guest.Result.has_value(); };
        // The limit keeps a match that does not end from hanging the test; the missing result then
        // shows in the checks that follow.
        for (int second = 0; second < 260 && !std::ranges::all_of(_contenders, hasEnded); ++second) {
            // Stays on one slot for four seconds, so that a launch without effect is tried again:
            // seconds 0 to 3 give slot 0, 4 to 7 slot 1, and after the last slot it starts over.
            attacker.Launch(second / 4 % C::TeamMemberCount);
            Pass(1s);
        }
    }

    // Reaches only the contenders. A guest made outside the list, such as the latecomer, has to be
    // updated by hand after each step.
    void Step() override {
        ServicesTest::Step();
        for (Contender& contender : _contenders) contender.Guest.Update();
    }

    // Trophies, pass points and wins are compared with the bare deltas, so this holds only for
    // players who came in with none of them. Coins are measured from `Before`.
    static void ExpectCredited(BackendCaller& caller, const Contender& contender) {
        const MatchInfo& info = contender.Guest.Infos.at(0);
        const MatchResult result = contender.Guest.Result.value();
        const auto after = caller.Data();
        EXPECT_EQ(after.CurrentTrophies, info.TrophyDeltaInfo.GetDelta(result));
        EXPECT_EQ(after.HighestTrophies, after.CurrentTrophies);
        EXPECT_EQ(after.PassPoints, info.PassDeltaInfo.GetDelta(result));
        EXPECT_EQ(after.Currencies[0], contender.Before.Currencies[0] + info.CoinDeltaInfo.GetDelta(result));
        EXPECT_EQ(after.TotalWins, result == MatchResult::Win ? 1u : 0u);
        EXPECT_EQ(after.TicketId, std::nullopt);
    }

    // `Enter` hands out references to the elements. A deque keeps them valid while more are added
    // at its end; a vector would move them.
    std::deque<Contender> _contenders;
};

TEST_F(MatchServerTest, TwoPlayersSeeTheSameMatchThroughLossAndAreCreditedOnce) {
    // Has to come before `Enter`, whose snapshot of the entity items goes to the guest.
    _ben.Do({InventoryAction::UpgradeEntityCard(EIT::t_Yurra)});
    Contender& ann = Enter(_ann);
    Contender& ben = Enter(_ben);
    // Loses packets in bursts, about one in ten: 1 to 4, then 50 to 54, 100 to 104 and so on.
    ann.Line.LosesPacket = [count = 0]() mutable { return ++count % 50 < 5; };
    Begin();
    ann.Guest.Launch(2);
    PlayOut(ben.Guest);

    EXPECT_EQ(ben.Guest.Result, MatchResult::Win);
    EXPECT_EQ(ann.Guest.Result, MatchResult::Lose);
    EXPECT_EQ(ann.Guest.Digest->Value(), ben.Guest.Digest->Value());
    // Without a patch, the equal digests would not show that the loss had been felt at all.
    EXPECT_GT(ann.Guest.PatchCount, 0);
    EXPECT_EQ(ann.Guest.Infos.at(0).EnemyDisplayName, ben.Before.DisplayName);

    // One who comes back after the end still gets all of it.
    MatchGuest latecomer(_services.Network, _clock, ann.Before.EntityItems);
    Connect(latecomer, ann.Ticket);
    for (auto waited = 0ms; waited <= HostedMatch::LingerTime; waited += Frame) {
        Step();
        latecomer.Update();
    }
    EXPECT_EQ(latecomer.Digest->Value(), ben.Guest.Digest->Value());
    EXPECT_EQ(ben.Guest.Kick, MMDisconnectionReason::GameCompleted);

    ExpectCredited(_ann, ann);
    ExpectCredited(_ben, ben);
    EXPECT_EQ(_ann.Data().FavoriteEntityItem, EIT::m_BananaTrooper);
    const auto ranking = _ann.Get(_ann.Backend.GetLeaderboard({PfStatisticKeys::CurrentTrophiesBoard, 20, 1})).Rankings;
    EXPECT_EQ(ranking.at(0).Entity.Id, _ben.EntityId);
    EXPECT_THAT(ranking.at(1).Scores, testing::ElementsAre("0"));
}

TEST_F(MatchServerTest, ALonePlayerMeetsTheAiAndSurvivesACutLine) {
    Contender& ann = Enter(_ann);
    Begin();
    EXPECT_EQ(ann.Guest.Infos.at(0).EnemyDisplayName, "AI Opponent");
    EXPECT_EQ(ann.Guest.Infos.at(0).Side, GameSide::BOTTOM);

    ann.Line.IsCut = true;
    Pass(10s);
    ann.Line.IsCut = false;
    Connect(ann.Guest, ann.Ticket);
    // The second info belongs to the second connection, and tells that Ann came back into a
    // running match and not into a new one.
    EXPECT_TRUE(ann.Guest.Infos.at(1).GameStarted);
    PlayOut(ann.Guest);

    // Ann sits at the bottom, so an input from the top is the AI's.
    EXPECT_EQ(ann.Guest.Simulation->GetAllSimulatedGameTicks().front().Inputs.at(0).Side(), GameSide::TOP);
    ExpectCredited(_ann, ann);
}

TEST_F(MatchServerTest, StartsWithoutAPlayerWhoFailsToComeAndLeavesThemAsTheyWere) {
    Contender& ann = Enter(_ann);
    const Contender& ben = Enter(_ben);
    // `Begin` would connect both players, so the time is passed by hand and Ann connects alone.
    Pass(2s);
    Connect(ann.Guest, ann.Ticket);
    // With the two seconds above this makes one second less than `ArrivalTime`, so the match still
    // waits. The next two seconds carry it one past.
    Pass(HostedMatch::ArrivalTime - 3s);
    EXPECT_FALSE(ann.Guest.IsPlaying());
    Pass(2s);
    EXPECT_TRUE(ann.Guest.IsPlaying());

    PlayOut(ann.Guest);
    ExpectCredited(_ann, ann);
    const auto after = _ben.Data();
    EXPECT_EQ(after.Currencies, ben.Before.Currencies);
    EXPECT_EQ(after.PassPoints, 0);
    EXPECT_EQ(after.TicketId, std::nullopt);
}

TEST_F(MatchServerTest, StreamsOnlyAPlayersOwnInputsThatTookEffect) {
    Contender& ann = Enter(_ann);
    Contender& ben = Enter(_ben);
    Begin();

    const auto summon = [](GameSide side, int slot) {
        return GameInput::EntitySummonInput(side, slot, F64(1), {F64(0), F64(1)});
    };
    const GameInput sound = summon(GameSide::BOTTOM, 0);
    const GameInput unaffordable = summon(GameSide::BOTTOM, 3);
    // Only `sound` may get through: the others claim the other side, name slot 9, are a bare 2, or
    // come right behind `sound` when there is nothing left to pay with.
    for (const GameInput input :
         {summon(GameSide::TOP, 1), summon(GameSide::BOTTOM, 9), GameInput(2), sound, unaffordable}) {
        MessageHelpers::SendClientInput(ann.Guest.Client, input.CompressedInput());
    }
    ann.Guest.Client.Send(Message(MessageSendMode::Reliable, 0));
    // Asks for a tick far beyond the one second played, so no patch may come back.
    MessageHelpers::SendGameTickPatchRequest(ann.Guest.Client, 60'000);
    Pass(1s);

    const auto ticks = ben.Guest.Simulation->GetAllSimulatedGameTicks();
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_THAT(ticks[0].Inputs, testing::ElementsAre(sound));
    EXPECT_EQ(ann.Guest.PatchCount, 0);
}

TEST_F(MatchServerTest, KicksThoseWhoFloodIt) {
    MatchGuest& ann = Enter(_ann).Guest;
    MatchGuest& ben = Enter(_ben).Guest;
    Begin();

    // Fills both windows exactly to their limits, which is still allowed. One more of each, sent
    // after a single step, tips them over.
    for (int sent = 0; sent < Seat::MaxInputsPerWindow; ++sent) ann.Launch(0);
    for (int sent = 0; sent < Seat::MaxPatchRequestsPerWindow; ++sent)
        MessageHelpers::SendGameTickPatchRequest(ben.Client, 0);
    Step();
    EXPECT_TRUE(ann.Client.IsConnected() && ben.Client.IsConnected());

    ann.Launch(0);
    MessageHelpers::SendGameTickPatchRequest(ben.Client, 0);
    Step();
    EXPECT_EQ(ann.Kick, MMDisconnectionReason::HitMaxClientInputLimit);
    EXPECT_EQ(ben.Kick, MMDisconnectionReason::HitMaxGameTickPatchRequestLimit);
}

TEST_F(MatchServerTest, AdmitsOnlyItsTicketsAndTheNewestConnectionOfEach) {
    Contender& ann = Enter(_ann);
    Begin();

    MatchGuest other(_services.Network, _clock, {});
    Connect(other, _ben.NewTicket());
    EXPECT_EQ(other.Rejection, MMRejectionReason::TicketIdNotFound);

    // Counts from 1 because Ann's own connection has used the first attempt. Disconnecting gives
    // no attempt back, so the ticket is used up after this loop.
    for (int count = 1; count < Seat::MaxConnections; ++count) {
        Connect(other, ann.Ticket);
        ASSERT_TRUE(other.Client.IsConnected());
        other.Client.Disconnect();
    }
    Step();
    EXPECT_FALSE(ann.Guest.Client.IsConnected());
    Connect(other, ann.Ticket);
    EXPECT_EQ(other.Rejection, MMRejectionReason::HitMaxConnectionAttempts);
}

} // namespace
} // namespace vexa
