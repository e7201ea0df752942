#include "bot/TeamCreator.h"
#include "local-services/backend/TitleContent.h"
#include "local-services/match-server/HostedMatch.h"
#include "local-services/match-server/MatchJournal.h"
#include "local-services/match-server/MatchServer.h"
#include "local-services/tickets/TicketOffice.h"
#include "match-listener/MatchListenerClient.h"
#include "match-protocol/MessageHelpers.h"
#include "platform/messaging/MessagingClient.h"
#include "tests/platform/messaging/InMemoryNetwork.h"
#include "tests/platform/storage/TemporaryFolder.h"

#include <benchmark/benchmark.h>

#include <deque>
#include <thread>

namespace vexa {
namespace {

using namespace std::chrono_literals;
using namespace services;

constexpr int CrowdAddresses = 220;
constexpr int AccountsPerAddress = 5;

/// One of the crowd: it takes its seat, keeps its connection alive, and comes back whenever it is sent away.
struct Sitter {
    Sitter(InMemoryNetwork& network, const Clock& clock, std::string address, std::string ticket)
        : Line(network), Client(Line, clock), Ticket(std::move(ticket)) {
        Line.Address = std::move(address);
        Client.ConnectionFailed.Subscribe([this](RejectReason, const Message&) { IsAway = true; }).Detach();
        Client.Disconnected.Subscribe([this](DisconnectReason, const Message&) { IsAway = true; }).Detach();
    }

    void Connect(const std::string& address) {
        IsAway = false;
        Client.Connect(address, 10, MessageHelpers::CreateConnectionRequest(Ticket));
    }

    InMemoryLine Line;
    MessagingClient Client;
    std::string Ticket;
    bool IsAway = false;
};

/// The match server on a journal, on real time, and the ticket office that forms its matches, with every seat held by
/// a crowd of 1,100 accounts from 220 addresses, each in a match against the AI opponent: 1,000 seats, of which the
/// last 10 taken are in matches that their players never reach, and 100 tickets of the crowd waiting. Then another
/// player comes from an address of their own, waits for a seat, and plays for ten seconds. Network and clients are in
/// memory, on the server's own thread, so that the figures are the match server's and the office's: whether the crowd
/// keeps its seats, how long the other player waits (until the first unreached match ends for nothing, 20 s after it
/// was formed), whether a waiting ticket of the crowd is seated before them, how soon its first ticks come, and the
/// longest gap between two of its tick arrays.
void SeatsWhileACrowdHoldsThem(benchmark::State& state) {
    constexpr size_t Unreached = 10;
    for (auto _ : state) {
        SystemClock clock;
        TemporaryFolder folder;
        Chances chances(5);
        InMemoryNetwork network;
        MatchJournal journal(folder.Path() / "matches.sqlite");
        MatchServer server(network, "127.0.0.1", 0, clock, chances,
                           TitleContent::Parse(TitleContent::BuiltInText()).Matches, &journal);
        TicketOffice office(clock, 0ms);
        office.UseSeats(server.Seats());
        std::vector<GameSessionInfo> formed;
        office.MatchFormed.Subscribe([&](const GameSessionInfo& session) { formed.push_back(session); }).Detach();
        const std::string address = "127.0.0.1:" + std::to_string(server.Port());

        // Each ticket is watched for as long as it lives; the office pairs it with the AI opponent once it has a seat.
        std::vector<std::unique_ptr<IResponseStream>> streams;
        int issued = 0;
        const auto queue = [&](const std::string& from) {
            const auto [team, cards] = TeamCreator::CreateOpposingTeam({}, {}, chances.Hidden.NextSeed());
            const std::string id = "player" + std::to_string(issued++);
            const std::string ticket =
                office.Issue({.EntityId = id, .PartialEntityItemInstanceList = cards, .Team = team}).Id;
            streams.push_back(office
                                  .Watch({.Path = std::string(MatchListenerClient::Path),
                                          .Headers = {{std::string(MatchListenerClient::TicketIdHeader), ticket},
                                                      {std::string(MatchListenerClient::EntityIdHeader), id}},
                                          .PeerAddress = from},
                                         "services")
                                  .Stream);
            return ticket;
        };
        const auto update = [&] {
            office.Update();
            for (const GameSessionInfo& session : std::exchange(formed, {})) server.Open(session);
            const auto start = std::chrono::steady_clock::now();
            server.Update();
            return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        };

        // The crowd's accounts, one of each address in turn, so that every address that waits holds four or five
        // seats: the first take their seats and play, the next few take the last seats and never come, and the rest
        // wait.
        std::vector<std::string> accounts;
        for (int account = 0; account < AccountsPerAddress; ++account) {
            for (int from = 0; from < CrowdAddresses; ++from)
                accounts.push_back(fmt::format("127.1.{}.{}", from / 200, from % 200 + 1));
        }
        const size_t playing = MatchServer::DefaultSeats - Unreached;
        std::deque<Sitter> crowd;
        for (size_t account = 0; account < playing; ++account) {
            const std::string ticket = queue(accounts[account]);
            update();
            crowd.emplace_back(network, clock, accounts[account], ticket).Connect(address);
        }
        const auto updateCrowd = [&] {
            for (Sitter& sitter : crowd) {
                if (sitter.IsAway) sitter.Connect(address);
                sitter.Client.Update();
            }
        };
        const auto crowdSeated = [&] {
            return std::ranges::count_if(crowd, [](const Sitter& sitter) { return sitter.Client.IsConnected(); });
        };
        // Every match of the crowd that its player reaches is running when the other player comes.
        std::optional<Clock::TimePoint> allIn;
        for (const auto until = clock.Now() + 60s; clock.Now() < until;) {
            if (!allIn && crowdSeated() == static_cast<std::ptrdiff_t>(crowd.size())) allIn = clock.Now();
            if (allIn && clock.Now() >= *allIn + HostedMatch::IntroTime + 1s) break;
            update();
            updateCrowd();
            std::this_thread::sleep_for(5ms);
        }
        std::vector<std::string> waitingCrowd;
        for (size_t account = playing; account < accounts.size(); ++account) {
            const std::string ticket = queue(accounts[account]);
            update();
            if (!server.Seats().Holds(ticket)) waitingCrowd.push_back(ticket);
        }
        const size_t seatsHeld = server.Seats().Held();
        const auto seatedBefore = crowdSeated();

        const Clock::TimePoint came = clock.Now();
        Sitter other(network, clock, "127.0.0.1", queue("127.0.0.1"));
        std::optional<Clock::TimePoint> seatedAt;
        std::vector<Clock::TimePoint> arrays;
        const Subscription counted = other.Client.MessageReceived.Subscribe([&](const Message& message) {
            if (message.Id() == static_cast<uint16_t>(ServerToClientId::GameTickArray)) arrays.push_back(clock.Now());
        });

        double longestUpdateMs = 0;
        auto nextCrowdUpdate = clock.Now();
        for (auto until = came + HostedMatch::ArrivalTime + 5s; clock.Now() < until;) {
            longestUpdateMs = std::max(longestUpdateMs, update());
            if (!seatedAt && server.Seats().Holds(other.Ticket)) {
                seatedAt = clock.Now();
                other.Connect(address);
                until = clock.Now() + HostedMatch::IntroTime + 10s;
            }
            other.Client.Update();
            // The crowd's clients keep their links alive.
            if (clock.Now() >= nextCrowdUpdate) {
                updateCrowd();
                nextCrowdUpdate = clock.Now() + 250ms;
            }
            std::this_thread::sleep_for(2ms);
        }

        double longestGapMs = 0;
        for (size_t array = 1; array < arrays.size(); ++array) {
            longestGapMs = std::max(
                longestGapMs, std::chrono::duration<double, std::milli>(arrays[array] - arrays[array - 1]).count());
        }
        const auto ms = [](Clock::Duration duration) {
            return std::chrono::duration<double, std::milli>(duration).count();
        };
        state.counters["seats held"] = static_cast<double>(seatsHeld);
        state.counters["crowd seated"] = static_cast<double>(seatedBefore);
        state.counters["crowd seats lost"] = static_cast<double>(seatedBefore - crowdSeated());
        state.counters["crowd waiting"] = static_cast<double>(waitingCrowd.size());
        state.counters["crowd waiters seated"] = static_cast<double>(std::ranges::count_if(
            waitingCrowd, [&](const std::string& ticket) { return server.Seats().Holds(ticket); }));
        state.counters["other waited ms"] = seatedAt ? ms(*seatedAt - came) : -1;
        state.counters["other seated"] = other.Client.IsConnected() ? 1 : 0;
        state.counters["first ticks after ms"] = arrays.empty() || !seatedAt ? -1 : ms(arrays.front() - *seatedAt);
        state.counters["tick arrays"] = static_cast<double>(arrays.size());
        state.counters["longest gap ms"] = longestGapMs;
        state.counters["longest update ms"] = longestUpdateMs;
    }
}
BENCHMARK(SeatsWhileACrowdHoldsThem)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace vexa
