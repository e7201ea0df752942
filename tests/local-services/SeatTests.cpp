#include "bot/TeamCreator.h"
#include "local-services/backend/TitleContent.h"
#include "local-services/match-server/HostedMatch.h"
#include "local-services/match-server/MatchServer.h"
#include "local-services/tickets/TicketOffice.h"
#include "match-listener/MatchListenerClient.h"
#include "tests/core/CapturedLog.h"
#include "tests/local-services/support/MatchGuest.h"
#include "tests/platform/messaging/InMemoryNetwork.h"

#include <gmock/gmock.h>

namespace vexa::services {
namespace {

using namespace std::chrono_literals;

/// A match server with few seats, whose matches the ticket office forms as the services do, and players who each come
/// from an address of their own choosing.
class FewSeats {
public:
    static constexpr size_t SeatCount = 12;

    /// A player with a ticket for a match against the AI opponent, on a line from `address`.
    struct Player {
        Player(InMemoryNetwork& network, const Clock& clock, std::string address, std::string ticket)
            : Ticket(std::move(ticket)), Line(network), Guest(Line, clock, {}) {
            Line.Address = std::move(address);
        }

        std::string Ticket;
        InMemoryLine Line;
        MatchGuest Guest;
        std::unique_ptr<IResponseStream> Stream;
        /// The lines that its ticket's stream has sent.
        std::vector<std::string> Heard;
    };

    FewSeats() {
        Office.UseSeats(Server.Seats());
        Office.MatchFormed.Subscribe([this](const GameSessionInfo& session) { _formed.push_back(session); }).Detach();
    }

    /// A player whose match the server opens at once, as a test of the server alone does.
    Player& Enter(const std::string& address) {
        const std::string id = NextId();
        Server.Open({.EntityTicketIds = {{id, "ticket" + id}}, .PlayerDataChunks = {PlayerData(id)}});
        return _players.emplace_back(_network, Clock, address, "ticket" + id);
    }

    /// A player who takes a ticket and watches it, from a client that knows that a ticket may wait for a seat, or from
    /// an older one; the office pairs them with the AI opponent as soon as there is a seat.
    Player& Queue(const std::string& address, bool knowsWaiting = true) {
        const std::string id = NextId();
        const std::string ticket = Office.Issue(PlayerData(id)).Id;
        Player& player = _players.emplace_back(_network, Clock, address, ticket);
        ServiceRequest watch{.Path = std::string(MatchListenerClient::Path),
                             .Headers = {{std::string(MatchListenerClient::TicketIdHeader), ticket},
                                         {std::string(MatchListenerClient::EntityIdHeader), id}},
                             .PeerAddress = address};
        if (knowsWaiting) watch.Headers.emplace(MatchListenerClient::WaitsForSeatHeader, "1");
        player.Stream = Office.Watch(watch, "services").Stream;
        Pass(GameSimulation::TickLength);
        return player;
    }

    void Connect(Player& player) {
        player.Guest.Connect("127.0.0.1:" + std::to_string(Server.Port()), player.Ticket);
        for (int round = 0; round < 3; ++round) Update();
    }

    void Pass(std::chrono::milliseconds time) {
        for (; time > 0ms; time -= GameSimulation::TickLength) {
            Clock.Advance(GameSimulation::TickLength);
            Update();
        }
    }

    static int Seated(const std::vector<Player*>& players) {
        return static_cast<int>(
            std::ranges::count_if(players, [](const Player* player) { return player->Guest.Client.IsConnected(); }));
    }

    static bool WasMatched(const Player& player) {
        return std::ranges::find(player.Heard, MatchmakingMessage::MatchFound(player.Ticket)) != player.Heard.end();
    }

    ManualClock Clock;
    Chances _chances{11};
    InMemoryNetwork _network;
    MatchServer Server{_network,
                       "127.0.0.1",
                       0,
                       Clock,
                       _chances,
                       TitleContent::Parse(TitleContent::BuiltInText()).Matches,
                       /*journal*/ nullptr,
                       SeatCount};
    /// Meets the AI opponent at once.
    TicketOffice Office{Clock, 0ms};

private:
    std::string NextId() { return "player" + std::to_string(_players.size()); }

    PlayerDataChunk PlayerData(const std::string& id) {
        const auto [team, cards] = TeamCreator::CreateOpposingTeam({}, {}, _chances.Hidden.NextSeed());
        return {.EntityId = id, .PartialEntityItemInstanceList = cards, .Team = team};
    }

    void Update() {
        Office.Update();
        for (const GameSessionInfo& session : std::exchange(_formed, {})) EXPECT_TRUE(Server.Open(session));
        Server.Update();
        for (Player& player : _players) {
            player.Guest.Update();
            if (!player.Stream) continue;
            while (const auto line = player.Stream->Read()) {
                if (line->empty()) break;
                player.Heard.push_back(*line);
            }
        }
    }

    std::vector<GameSessionInfo> _formed;
    std::deque<Player> _players;
};

TEST(Seats, AHeldSeatIsNeverTakenAndTheNextFreeOneGoesToTheAddressThatHoldsTheFewest) {
    /// Who holds the seats when the other player comes: a seat is in a running match, in one whose players are still
    /// in their introductions, or in one that its player never reaches, which ends for nothing and frees it.
    enum class Held { Running, Introduced, Absent };
    struct Holding {
        const char* Address;
        Held How;
    };
    struct Case {
        const char* Name;
        std::vector<Holding> Crowd;
        /// Holds the most seats, and takes a ticket just before the other player does.
        const char* Greedy;
    };
    using enum Held;
    const auto many = [](std::initializer_list<std::pair<const char*, std::vector<Held>>> addresses) {
        std::vector<Holding> crowd;
        for (const auto& [address, seats] : addresses) {
            for (const Held how : seats) crowd.push_back({address, how});
        }
        return crowd;
    };
    const Case cases[] = {
        {"every seat in an introduction",
         many({{"127.1.0.1", {Introduced, Introduced, Introduced}},
               {"127.1.0.2", {Introduced, Introduced, Introduced}},
               {"127.1.0.3", {Introduced, Introduced, Introduced}},
               {"127.1.0.4", {Introduced, Introduced, Absent}}}),
         "127.1.0.1"},
        {"started and unstarted mixed",
         many({{"127.1.0.1", {Running, Running, Running, Introduced}},
               {"127.1.0.2", {Introduced, Running, Introduced}},
               {"127.1.0.3", {Running, Introduced}},
               {"127.1.0.4", {Absent, Running, Introduced}}}),
         "127.1.0.1"},
        {"two players of one address in running matches",
         many({{"127.1.0.9", {Running, Running}},
               {"127.1.0.1", {Running}},
               {"127.1.0.2", {Running}},
               {"127.1.0.3", {Running}},
               {"127.1.0.4", {Running}},
               {"127.1.0.5", {Running}},
               {"127.1.0.6", {Running}},
               {"127.1.0.7", {Running}},
               {"127.1.0.8", {Introduced}},
               {"127.1.1.1", {Introduced}},
               {"127.1.1.2", {Absent}}}),
         "127.1.0.9"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.Name);
        ASSERT_EQ(row.Crowd.size(), FewSeats::SeatCount);
        FewSeats seats;
        const CapturedLog log;

        // Those who run come first and play past their introductions; the rest come after.
        std::vector<FewSeats::Player*> present;
        for (const bool isRunning : {true, false}) {
            for (const Holding& holding : row.Crowd) {
                if ((holding.How == Running) != isRunning) continue;
                FewSeats::Player& member = seats.Queue(holding.Address);
                ASSERT_TRUE(FewSeats::WasMatched(member));
                if (holding.How == Absent) continue;
                seats.Connect(member);
                present.push_back(&member);
            }
            if (isRunning) seats.Pass(HostedMatch::IntroTime + 1s);
        }
        ASSERT_EQ(seats.Server.Seats().Held(), FewSeats::SeatCount);
        ASSERT_EQ(FewSeats::Seated(present), static_cast<int>(present.size()));

        // Every seat is held: the greedy address's new ticket and the other player's wait, and nobody is sent away.
        FewSeats::Player& greedy = seats.Queue(row.Greedy);
        FewSeats::Player& older = seats.Queue("127.0.0.2", /*knowsWaiting*/ false);
        FewSeats::Player& other = seats.Queue("127.0.0.1");
        seats.Pass(1s);
        EXPECT_THAT(other.Heard, testing::ElementsAre(MatchmakingMessage::WaitingForSeat(other.Ticket)));
        EXPECT_THAT(older.Heard, testing::IsEmpty())
            << "a client that does not know the line would take it for a failure";
        EXPECT_FALSE(FewSeats::WasMatched(greedy));
        EXPECT_EQ(seats.Server.Seats().Held(), FewSeats::SeatCount);
        EXPECT_EQ(FewSeats::Seated(present), static_cast<int>(present.size()));
        EXPECT_EQ(seats.Office.Refusals().Total(TicketOffice::WaitingForSeat), 3u);
        EXPECT_THAT(log.Warnings, testing::Contains(testing::StartsWith(std::string(TicketOffice::WaitingForSeat))));

        // The match that nobody reached ends and gives its seat back: it goes to one of the two who hold none, the
        // one that waited longer, not to the greedy address, which asked first.
        seats.Pass(HostedMatch::ArrivalTime);
        EXPECT_FALSE(FewSeats::WasMatched(greedy));
        EXPECT_NE(FewSeats::WasMatched(older), FewSeats::WasMatched(other));
        EXPECT_EQ(seats.Server.Seats().Held(), FewSeats::SeatCount);
        EXPECT_EQ(FewSeats::Seated(present), static_cast<int>(present.size()));
        for (const FewSeats::Player* member : present) EXPECT_TRUE(member->Guest.IsPlaying());

        FewSeats::Player& seated = FewSeats::WasMatched(older) ? older : other;
        seats.Connect(seated);
        seats.Pass(HostedMatch::IntroTime + 2s);
        EXPECT_TRUE(seated.Guest.Client.IsConnected());
        EXPECT_TRUE(seated.Guest.IsPlaying());
        EXPECT_GT(seated.Guest.PermittedUpTo, 25);
        EXPECT_EQ(FewSeats::Seated(present), static_cast<int>(present.size()));
    }
}

TEST(Seats, APlayerWhoComesAgainFindsTheirSeatOnAFullServer) {
    FewSeats seats;
    // Every seat is held by an address of its own, in running matches.
    std::vector<FewSeats::Player*> crowd;
    for (int address = 0; address < static_cast<int>(FewSeats::SeatCount); ++address) {
        FewSeats::Player& member = seats.Queue(fmt::format("127.1.0.{}", address + 1));
        seats.Connect(member);
        crowd.push_back(&member);
    }
    seats.Pass(HostedMatch::IntroTime + 1s);
    FewSeats::Player& newcomer = seats.Queue("127.0.0.1");
    EXPECT_FALSE(FewSeats::WasMatched(newcomer));

    // One of them comes again on a new connection, as after a cut line: it takes over its own seat.
    FewSeats::Player& again = *crowd.front();
    MatchGuest newer(again.Line, seats.Clock, {});
    newer.Connect("127.0.0.1:" + std::to_string(seats.Server.Port()), again.Ticket);
    for (int round = 0; round < 3; ++round) {
        seats.Pass(GameSimulation::TickLength);
        newer.Update();
    }
    EXPECT_TRUE(newer.Client.IsConnected());
    EXPECT_EQ(newer.Rejection, std::nullopt);
    EXPECT_EQ(seats.Server.Seats().Held(), FewSeats::SeatCount);
    EXPECT_EQ(FewSeats::Seated(crowd), static_cast<int>(FewSeats::SeatCount) - 1) << "its older connection was ended";
    EXPECT_FALSE(FewSeats::WasMatched(newcomer));
}

TEST(Seats, AMatchThatNoneOfItsPlayersReachedEndsForNothingAtTheArrivalTime) {
    FewSeats seats;
    const CapturedLog log;
    std::vector<MatchOutcome> outcomes;
    const Subscription finished =
        seats.Server.MatchFinished.Subscribe([&](const MatchOutcome& outcome) { outcomes.push_back(outcome); });
    FewSeats::Player& absent = seats.Enter("127.0.0.1");
    seats.Pass(HostedMatch::ArrivalTime - 1s);
    EXPECT_THAT(outcomes, testing::IsEmpty());

    seats.Pass(2s);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_THAT(outcomes[0].TicketIds, testing::ElementsAre(absent.Ticket));
    ASSERT_EQ(outcomes[0].Players.size(), 1u);
    EXPECT_TRUE(outcomes[0].Players[0].ChangesNothing());
    EXPECT_EQ(seats.Server.Refusals().Total(MatchServer::NobodyCame), 1u);
    EXPECT_THAT(log.Warnings, testing::Contains(testing::StartsWith(std::string(MatchServer::NobodyCame))));

    // It was not played out: there is nothing left to come to.
    seats.Connect(absent);
    EXPECT_EQ(absent.Guest.Rejection, MMRejectionReason::TicketIdNotFound);
    EXPECT_EQ(absent.Guest.Simulation, std::nullopt);
}

} // namespace
} // namespace vexa::services
