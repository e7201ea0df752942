#include "bot/TeamCreator.h"
#include "local-services/backend/TitleContent.h"
#include "local-services/match-server/HostedMatch.h"
#include "local-services/match-server/MatchJournal.h"
#include "local-services/match-server/MatchServer.h"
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

/// The match server on a journal, on real time, with every seat that it has held by a crowd of 1,100 accounts from
/// 220 addresses, each in a match against the AI opponent, who come back whenever they are sent away. Then another
/// player comes from an address of their own, and plays for ten seconds. Network and clients are in memory, on the
/// server's own thread, so that the figures are the match server's: whether the other player gets a seat, how soon its
/// first ticks come, and the longest gap between two of its tick arrays.
void SeatsWhileACrowdHoldsThem(benchmark::State& state) {
    for (auto _ : state) {
        SystemClock clock;
        TemporaryFolder folder;
        Chances chances(5);
        InMemoryNetwork network;
        MatchJournal journal(folder.Path() / "matches.sqlite");
        MatchServer server(network, "127.0.0.1", 0, clock, chances,
                           TitleContent::Parse(TitleContent::BuiltInText()).Matches, &journal);
        const std::string address = "127.0.0.1:" + std::to_string(server.Port());

        int opened = 0;
        const auto open = [&] {
            const std::string id = "player" + std::to_string(opened++);
            const auto [team, cards] = TeamCreator::CreateOpposingTeam({}, {}, chances.Hidden.NextSeed());
            server.Open({.EntityTicketIds = {{id, "ticket" + id}},
                         .PlayerDataChunks = {{.EntityId = id, .PartialEntityItemInstanceList = cards, .Team = team}}});
            return "ticket" + id;
        };

        std::deque<Sitter> crowd;
        for (int from = 0; from < CrowdAddresses; ++from) {
            for (int account = 0; account < AccountsPerAddress; ++account) {
                crowd.emplace_back(network, clock, fmt::format("127.1.{}.{}", from / 200, from % 200 + 1), open())
                    .Connect(address);
            }
        }
        const auto updateCrowd = [&] {
            for (Sitter& sitter : crowd) {
                if (sitter.IsAway) sitter.Connect(address);
                sitter.Client.Update();
            }
        };
        // Every seat is taken, and every match of the crowd is running, when the other player comes.
        const auto warmedUp = clock.Now() + HostedMatch::IntroTime + 1s;
        for (const auto until = clock.Now() + 60s; clock.Now() < until;) {
            if (clock.Now() >= warmedUp && server.SeatsTaken().Held() == MatchServer::DefaultSeats) break;
            server.Update();
            updateCrowd();
            std::this_thread::sleep_for(5ms);
        }
        const size_t crowdSeated = server.SeatsTaken().Held();

        Sitter other(network, clock, "127.0.0.1", open());
        std::vector<Clock::TimePoint> arrays;
        const Subscription counted = other.Client.MessageReceived.Subscribe([&](const Message& message) {
            if (message.Id() == static_cast<uint16_t>(ServerToClientId::GameTickArray)) arrays.push_back(clock.Now());
        });
        const Clock::TimePoint came = clock.Now();
        other.Connect(address);

        double longestUpdateMs = 0;
        auto nextCrowdUpdate = clock.Now();
        for (const auto until = came + HostedMatch::IntroTime + 10s; clock.Now() < until;) {
            const auto start = std::chrono::steady_clock::now();
            server.Update();
            longestUpdateMs =
                std::max(longestUpdateMs,
                         std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            other.Client.Update();
            // The crowd's clients keep their links alive, and those sent away come back.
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
        state.counters["crowd seated"] = static_cast<double>(crowdSeated);
        state.counters["other seated"] = other.Client.IsConnected() ? 1 : 0;
        state.counters["first ticks after ms"] =
            arrays.empty() ? -1 : std::chrono::duration<double, std::milli>(arrays.front() - came).count();
        state.counters["tick arrays"] = static_cast<double>(arrays.size());
        state.counters["longest gap ms"] = longestGapMs;
        state.counters["longest update ms"] = longestUpdateMs;
        state.counters["seats given way"] = static_cast<double>(server.Refusals().Total(MatchServer::SeatGaveWay));
        state.counters["seats refused"] = static_cast<double>(server.Refusals().Total(MatchServer::RefusedSeat));
    }
}
BENCHMARK(SeatsWhileACrowdHoldsThem)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace vexa
