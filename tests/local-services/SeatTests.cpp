#include "bot/TeamCreator.h"
#include "local-services/backend/TitleContent.h"
#include "local-services/match-server/HostedMatch.h"
#include "local-services/match-server/MatchServer.h"
#include "tests/core/CapturedLog.h"
#include "tests/local-services/support/MatchGuest.h"
#include "tests/platform/messaging/InMemoryNetwork.h"

#include <gmock/gmock.h>

namespace vexa::services {
namespace {

using namespace std::chrono_literals;

/// A match server with few seats, and players who each come from an address of their own choosing.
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
    };

    Player& Enter(const std::string& address) {
        const std::string id = "player" + std::to_string(_players.size());
        const auto [team, cards] = TeamCreator::CreateOpposingTeam({}, {}, _chances.Hidden.NextSeed());
        Server.Open({.EntityTicketIds = {{id, "ticket" + id}},
                     .PlayerDataChunks = {{.EntityId = id, .PartialEntityItemInstanceList = cards, .Team = team}}});
        return _players.emplace_back(_network, Clock, address, "ticket" + id);
    }

    void Connect(Player& player) {
        player.Guest.Connect("127.0.0.1:" + std::to_string(Server.Port()), player.Ticket);
        for (int round = 0; round < 3; ++round) {
            Server.Update();
            for (Player& each : _players) each.Guest.Update();
        }
    }

    void Pass(std::chrono::milliseconds time) {
        for (; time > 0ms; time -= GameSimulation::TickLength) {
            Clock.Advance(GameSimulation::TickLength);
            Server.Update();
            for (Player& player : _players) player.Guest.Update();
        }
    }

    /// `addresses` × `each` players, each of whom takes a seat.
    std::vector<Player*> Crowd(int addresses, int each) {
        std::vector<Player*> crowd;
        for (int address = 0; address < addresses; ++address) {
            for (int player = 0; player < each; ++player) {
                Player& member = Enter(fmt::format("127.1.{}.{}", address / 200, address % 200 + 1));
                Connect(member);
                crowd.push_back(&member);
            }
        }
        return crowd;
    }

    static int Seated(const std::vector<Player*>& players) {
        return static_cast<int>(
            std::ranges::count_if(players, [](const Player* player) { return player->Guest.Client.IsConnected(); }));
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
    std::deque<Player> _players;
};

TEST(Seats, ACrowdOfAddressesAtTheTotalMakesRoomForAnotherPlayer) {
    struct Case {
        const char* Name;
        /// How long the crowd's matches have run when the other player comes: not started, or well under way.
        std::chrono::milliseconds CrowdPlayed;
    };
    for (const Case& row : {Case{"in their introductions", 1s}, Case{"in running matches", 10s}}) {
        SCOPED_TRACE(row.Name);
        FewSeats seats;
        const CapturedLog log;

        // Four addresses, three players each, hold every seat.
        const std::vector<FewSeats::Player*> crowd = seats.Crowd(4, 3);
        ASSERT_EQ(seats.Seated(crowd), static_cast<int>(FewSeats::SeatCount));
        ASSERT_EQ(seats.Server.SeatsTaken().Held(), FewSeats::SeatCount);
        seats.Pass(row.CrowdPlayed);

        FewSeats::Player& other = seats.Enter("127.0.0.1");
        seats.Connect(other);
        EXPECT_TRUE(other.Guest.Client.IsConnected());
        EXPECT_EQ(other.Guest.Rejection, std::nullopt);
        EXPECT_EQ(seats.Seated(crowd), static_cast<int>(FewSeats::SeatCount) - 1) << "one of the crowd made room";
        EXPECT_EQ(seats.Server.SeatsTaken().Held(), FewSeats::SeatCount);

        // Those who made room try again, and so does the rest of the crowd with new tickets: the other player keeps
        // their seat, and their ticks come.
        for (FewSeats::Player* member : crowd) {
            if (!member->Guest.Client.IsConnected()) seats.Connect(*member);
        }
        for (int address = 0; address < 4; ++address)
            seats.Connect(seats.Enter(fmt::format("127.1.0.{}", address + 1)));
        seats.Pass(HostedMatch::IntroTime + 2s);
        EXPECT_TRUE(other.Guest.Client.IsConnected());
        EXPECT_TRUE(other.Guest.IsPlaying());
        EXPECT_GT(other.Guest.PermittedUpTo, 25);
        EXPECT_LE(seats.Server.SeatsTaken().Held(), FewSeats::SeatCount);
        EXPECT_GT(seats.Server.Refusals().Total(MatchServer::SeatGaveWay), 0u);
        EXPECT_THAT(log.Warnings, testing::Contains(testing::StartsWith(std::string(MatchServer::SeatGaveWay))));
    }
}

TEST(Seats, APlayerAloneOnTheirAddressIsNeverSentAwayForAnother) {
    FewSeats seats;
    // Every seat is held by an address of its own, in running matches.
    const std::vector<FewSeats::Player*> crowd = seats.Crowd(static_cast<int>(FewSeats::SeatCount), 1);
    seats.Pass(HostedMatch::IntroTime + 1s);

    FewSeats::Player& newcomer = seats.Enter("127.0.0.1");
    seats.Connect(newcomer);
    EXPECT_EQ(seats.Seated(crowd), static_cast<int>(FewSeats::SeatCount));
    EXPECT_FALSE(newcomer.Guest.Client.IsConnected());
    EXPECT_EQ(seats.Server.Refusals().Total(MatchServer::RefusedSeat), 1u);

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
    EXPECT_EQ(seats.Server.SeatsTaken().Held(), FewSeats::SeatCount);
    EXPECT_EQ(seats.Server.Refusals().Total(MatchServer::RefusedSeat), 1u);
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
