#include "bench/CrowdProcess.h"
#include "bench/ServicesUnderAttack.h"
#include "local-services/LocalServices.h"
#include "platform/http/HttpsClient.h"
#include "platform/messaging/UdpNetwork.h"
#include "tests/local-services/support/DatagramFlood.h"
#include "tests/local-services/support/SeatedPlayer.h"
#include "tests/local-services/support/TimedPlayer.h"
#include "tests/local-services/support/WatchedMatch.h"
#include "tests/match-listener/TicketWatcher.h"
#include "tests/platform/messaging/ForgedConnects.h"
#include "tests/platform/storage/TemporaryFolder.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <climits>
#include <ctime>
#include <fstream>
#include <sstream>

namespace vexa {
namespace {

using namespace std::chrono_literals;
using namespace services;

constexpr int Joins = 10;
constexpr int Returns = 3;

double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double ThreadCpuSeconds() {
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

/// The system's count of UDP datagrams that found a socket's queue full, on the whole machine.
int64_t QueueOverflows() {
    std::ifstream snmp("/proc/net/snmp");
    std::string names;
    std::string values;
    while (std::getline(snmp, names) && std::getline(snmp, values)) {
        if (!names.starts_with("Udp:")) continue;
        std::istringstream nameWords(names);
        std::istringstream valueWords(values);
        std::string name;
        int64_t value = 0;
        while (nameWords >> name && valueWords >> value)
            if (name == "RcvbufErrors") return value;
    }
    return -1;
}

/// The datagrams that the system dropped for the sockets on `port`: those that a full queue had no room for, and
/// those that their filter threw away.
int64_t PortDrops(uint16_t port) {
    std::ifstream table("/proc/net/udp");
    std::string line;
    std::getline(table, line);
    int64_t drops = 0;
    const std::string local = fmt::format(":{:04X}", port);
    while (std::getline(table, line)) {
        std::istringstream words(line);
        std::string slot, address, word;
        words >> slot >> address;
        if (!address.ends_with(local)) continue;
        while (words >> word) {
        }
        drops += std::stoll(word);
    }
    return drops;
}

/// What floods the server, from 60,000 forged addresses at 127.3.0.1 on.
struct Flood {
    int PerSecond = 0;
    int Senders = 1;
    int64_t Count = 100'000'000;
    bool IsConnect = false;
};

/// A player connects to their match ten times, 300 ms apart, and another, seated in theirs, leaves and comes back
/// three times, while a third's match is watched for the gaps between its ticks; meanwhile the flood comes. The
/// service's processor time leaves out the senders' own and the players', who play on this thread.
void MeasureJoinsWhile(benchmark::State& state, const Flood& plan) {
    for (auto _ : state) {
        ServicesUnderAttack crowd;
        TimedPlayer ann(crowd.Loop, crowd.Http, crowd.Services.Domain(), "ann");
        const std::string server = ann.FindMatch(crowd.Http, crowd.Services.Domain());
        SeatedPlayer bea(crowd.Loop, crowd.Http, crowd.Services.Domain(), "bea");
        const auto playFor = [&](std::chrono::milliseconds time) {
            const Clock::TimePoint until = crowd.Loop.Time.Now() + time;
            bea.PlayUntil([&] { return crowd.Loop.Time.Now() >= until; });
        };
        BackendCaller cid(crowd.Http, crowd.Services.Domain(), [&] { crowd.Loop.Frame(); }, "cid");
        const std::string cidsTicket = cid.NewTicket();
        TicketWatcher watcher(crowd.Http, crowd.Services.Domain(), cid.EntityId, cidsTicket);
        crowd.Loop.Await(std::move(watcher.Listening));
        const WatchedMatch watched(server, cidsTicket, cid.Data().EntityItems, 60s);
        crowd.Loop.RunUntil([&] { return watched.IsPlaying.load(); });

        const int64_t overflowsBefore = QueueOverflows();
        const int64_t dropsBefore = PortDrops(crowd.Port());
        const double cpuBefore = ProcessCpuSeconds() - ThreadCpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        DatagramFlood flood({.From = "127.3.0.1",
                             .Addresses = 60'000,
                             .Host = ServicesAddress,
                             .Port = crowd.Port(),
                             .PerSecond = plan.PerSecond,
                             .Sockets = plan.Senders,
                             .Count = plan.Count,
                             .Seed = 29,
                             .TimeLimit = 60s,
                             .IsForged = true,
                             .Body = plan.IsConnect ? ClientsFirstDatagram() : std::vector<uint8_t>{}});
        playFor(500ms);
        if (flood.CannotForge) {
            state.SkipWithError("The system does not let a socket send from an address of its choosing");
            return;
        }

        UdpNetwork network;
        std::vector<double> joins;
        for (const auto wait : ann.ConnectToMatch(network, server, Joins, [&] { playFor(300ms); })) {
            if (wait) joins.push_back(*wait);
        }
        std::vector<double> returns;
        for (int attempt = 0; attempt < Returns; ++attempt) {
            playFor(300ms);
            if (const auto wait = bea.Return(5s)) returns.push_back(*wait);
        }

        const double sentPerSecond = flood.PerSecondSent();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const int64_t sent = flood.Sent;
        flood.Stop();
        state.counters[plan.IsConnect ? "connects/s" : "junk/s"] = sentPerSecond;
        state.counters["sent"] = static_cast<double>(sent);
        state.counters["joins answered"] = static_cast<double>(joins.size());
        state.counters["returns answered"] = static_cast<double>(returns.size());
        state.counters["longest tick gap ms"] = watched.LongestGapSince(start);
        state.counters["queue overflows"] = static_cast<double>(QueueOverflows() - overflowsBefore);
        state.counters["port drops"] = static_cast<double>(PortDrops(crowd.Port()) - dropsBefore);
        const double othersCpu = ProcessCpuSeconds() - ThreadCpuSeconds() - cpuBefore;
        state.counters["service cores"] = (othersCpu - flood.CpuSeconds) / seconds;
        state.counters["sender cores"] = flood.CpuSeconds / seconds;
        ReportWaits(state, joins, "join");
        ReportWaits(state, returns, "return");
    }
}

/// Junk at the first argument's rate a second (as near to it as the second argument's threads come). The port's drops
/// count what its filter threw away too; the queue's overflows are the whole machine's.
void MatchJoinsWhileForgedAddressesFlood(benchmark::State& state) {
    MeasureJoinsWhile(state,
                      {.PerSecond = static_cast<int>(state.range(0)), .Senders = static_cast<int>(state.range(1))});
}
BENCHMARK(MatchJoinsWhileForgedAddressesFlood)
    ->ArgNames({"junk/s", "senders"})
    ->Args({0, 1})
    ->Args({250'000, 4})
    ->Args({600'000, 6})
    ->Args({1'200'000, 8})
    ->Args({INT_MAX, 8})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

/// Well-formed connects, each from an address that never answers, at the first argument's rate a second, or the
/// second argument's count of them all at once.
void MatchJoinsWhileForgedConnectsCome(benchmark::State& state) {
    const bool isBurst = state.range(1) > 0;
    MeasureJoinsWhile(state, {.PerSecond = isBurst ? 1'000'000 : static_cast<int>(state.range(0)),
                              .Count = isBurst ? state.range(1) : 100'000'000,
                              .IsConnect = true});
}
BENCHMARK(MatchJoinsWhileForgedConnectsCome)
    ->ArgNames({"connects/s", "burst"})
    ->Args({200, 0})
    ->Args({2'000, 0})
    ->Args({0, 1'536})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vexa
