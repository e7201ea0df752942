#include "bench/CrowdProcess.h"
#include "bench/ServicesUnderAttack.h"
#include "local-services/LocalServices.h"
#include "platform/http/HttpsClient.h"
#include "tests/local-services/support/DatagramFlood.h"
#include "tests/local-services/support/HeavyBatches.h"
#include "tests/local-services/support/HeavyReads.h"
#include "tests/local-services/support/HttpsOnslaught.h"
#include "tests/local-services/support/PeerChurn.h"
#include "tests/local-services/support/TimedPlayer.h"
#include "tests/local-services/support/WatchedMatch.h"
#include "tests/match-listener/TicketWatcher.h"
#include "tests/platform/storage/TemporaryFolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>

namespace vexa {
namespace {

using namespace std::chrono_literals;
using namespace services;

constexpr int Calls = 10;
constexpr int MatchConnections = 10;

/// The player connects to their match again and again, each time when `waitForTurn` says, and reports how many
/// attempts were answered and how long they waited.
void ReportJoins(benchmark::State& state, TimedPlayer& player, const std::string& server,
                 const std::function<void()>& waitForTurn) {
    UdpNetwork network;
    std::vector<double> waits;
    for (const auto wait : player.ConnectToMatch(network, server, MatchConnections, waitForTurn)) {
        if (wait) waits.push_back(*wait);
    }
    state.counters["answered"] = static_cast<double>(waits.size());
    state.counters["tried"] = MatchConnections;
    ReportWaits(state, waits);
}

/// A player logs in and calls "GetData" while 600 idle connections, 520 streams on one ticket and 800 handshakes a
/// second come from three other addresses.
void GetDataWhileHttpsIsCrowded(benchmark::State& state) {
    for (auto _ : state) {
        ServicesUnderAttack crowd(24h);
        BackendCaller mallory(crowd.Http, crowd.Services.Domain(), [&] { crowd.Loop.Frame(); }, "mallory");
        const auto start = std::chrono::steady_clock::now();
        HttpsOnslaught onslaught({.Host = ServicesAddress,
                                  .Port = crowd.Port(),
                                  .EntityId = mallory.EntityId,
                                  .TicketId = mallory.NewTicket(),
                                  .TimeLimit = 60s});
        crowd.Loop.RunUntil([&] { return onslaught.IdleOpened >= 600 && onslaught.StreamsOpened >= 520; });

        TimedPlayer ann(crowd.Loop, crowd.Http, crowd.Services.Domain(), "ann");
        const std::vector<double> waits = ann.CallGetData(Calls);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

        state.counters["answered"] = static_cast<double>(waits.size());
        state.counters["login ms"] = ann.LoginMilliseconds;
        state.counters["handshakes tried/s"] = onslaught.HandshakesTried / seconds;
        state.counters["handshakes done/s"] = onslaught.Handshakes / seconds;
        state.counters["streams opened"] = onslaught.StreamsOpened.load();
        state.counters["idle opened"] = onslaught.IdleOpened.load();
        ReportWaits(state, waits);
    }
}
BENCHMARK(GetDataWhileHttpsIsCrowded)->Iterations(1)->Unit(benchmark::kMillisecond);

/// A player connects to their match again and again while another address opens 1,100 fresh ENet peers every 2 s.
void MatchConnectionWhilePeersChurn(benchmark::State& state) {
    for (auto _ : state) {
        ServicesUnderAttack crowd(0ms);
        TimedPlayer ann(crowd.Loop, crowd.Http, crowd.Services.Domain(), "ann");
        const std::string server = ann.FindMatch(crowd.Http, crowd.Services.Domain());
        const PeerChurn churn({.Host = ServicesAddress, .Port = crowd.Port(), .TimeLimit = 60s});

        // Half the attempts set out just as a crowd of peers arrives, and half between two crowds.
        int attempt = 0;
        const auto waitForTurn = [&] {
            const int round = churn.Rounds;
            crowd.Loop.RunUntil([&] { return churn.Rounds > round; });
            if (attempt++ % 2 == 1) std::this_thread::sleep_for(PeerChurn::Plan().RoundLength / 2);
        };
        ReportJoins(state, ann, server, waitForTurn);
        state.counters["churn rounds"] = churn.Rounds.load();
        state.counters["churn peers through"] = churn.Connected.load();
    }
}
BENCHMARK(MatchConnectionWhilePeersChurn)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Another player calls "GetData" from an address of their own while one of the heavy loads of calls that only read
/// runs: 0 is one account asking for 256 profiles over 140 connections from seven addresses, 1 the same over 30
/// connections from one address, 2 is 28 accounts asking for a page at place 10,000 of 20,000, the farthest served.
/// Real time: ten seconds each.
void GetDataWhileHeavyCallsRead(benchmark::State& state) {
    HeavyReadFigures figures;
    for (auto _ : state) figures = RunHeavyReads(static_cast<HeavyReadLoad>(state.range(0)), 10s);

    const auto& meanwhile = figures.HeavyCallsAnsweredMeanwhile;
    state.counters["answered"] = static_cast<double>(figures.OtherCallMilliseconds.size());
    state.counters["failed"] = figures.OtherCallsFailed;
    state.counters["heavy connections"] = figures.HeavyConnections;
    state.counters["heavy calls/s"] = figures.HeavyCalls / 10.0;
    state.counters["heavy answered meanwhile"] = Median({meanwhile.begin(), meanwhile.end()});
    ReportWaits(state, figures.OtherCallMilliseconds);
}
BENCHMARK(GetDataWhileHeavyCallsRead)->ArgName("load")->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kSecond);

/// A player connects to their match again and again, and another plays theirs, while one address sends the server
/// junk datagrams at the rate of the first argument, a second; with a second argument above 1, that many addresses
/// share the rate, as a sender who forges where its datagrams come from could.
void MatchJoinsWhileOneAddressFloods(benchmark::State& state) {
    for (auto _ : state) {
        ServicesUnderAttack crowd(0ms);
        TimedPlayer ann(crowd.Loop, crowd.Http, crowd.Services.Domain(), "ann");
        const std::string server = ann.FindMatch(crowd.Http, crowd.Services.Domain());

        BackendCaller bea(crowd.Http, crowd.Services.Domain(), [&] { crowd.Loop.Frame(); }, "bea");
        const std::string beasTicket = bea.NewTicket();
        TicketWatcher watcher(crowd.Http, crowd.Services.Domain(), bea.EntityId, beasTicket);
        crowd.Loop.Await(std::move(watcher.Listening));
        const WatchedMatch match(server, beasTicket, bea.Data().EntityItems, 60s);
        crowd.Loop.RunUntil([&] { return match.IsPlaying.load(); });

        const auto floodStart = std::chrono::steady_clock::now();
        const DatagramFlood flood({.From = state.range(1) > 1 ? "127.1.0.1" : "127.0.0.2",
                                   .Addresses = static_cast<int>(state.range(1)),
                                   .Host = ServicesAddress,
                                   .Port = crowd.Port(),
                                   .PerSecond = static_cast<int>(state.range(0)),
                                   .TimeLimit = 60s});
        const auto waitForTurn = [&] {
            const auto until = crowd.Loop.Time.Now() + 300ms;
            crowd.Loop.RunUntil([&] { return crowd.Loop.Time.Now() >= until; });
        };
        ReportJoins(state, ann, server, waitForTurn);
        state.counters["junk/s"] = flood.PerSecondSent();
        state.counters["tick arrays"] = match.ArraysSince(floodStart);
        state.counters["longest tick gap ms"] = match.LongestGapSince(floodStart);
    }
}
BENCHMARK(MatchJoinsWhileOneAddressFloods)
    ->ArgNames({"junk/s", "addresses"})
    ->Args({250'000, 1})
    ->Args({250'000, 1'000})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vexa
