#include "bench/CrowdProcess.h"
#include "bench/ServicesUnderAttack.h"
#include "local-services/LocalServices.h"
#include "platform/http/HttpsClient.h"
#include "platform/messaging/UdpNetwork.h"
#include "tests/local-services/support/DatagramFlood.h"
#include "tests/local-services/support/SeatedPlayer.h"
#include "tests/local-services/support/TimedPlayer.h"
#include "tests/platform/storage/TemporaryFolder.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <climits>
#include <ctime>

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

/// A player connects to their match ten times, 300 ms apart, and another, seated in theirs, leaves and comes back
/// three times, while 60,000 forged addresses send the server junk at the first argument's rate a second (as near to
/// it as the second argument's threads come). The service's processor time leaves out the senders' own and the
/// players', who play on this thread.
void MatchJoinsWhileForgedAddressesFlood(benchmark::State& state) {
    for (auto _ : state) {
        ServicesUnderAttack crowd;
        TimedPlayer ann(crowd.Loop, crowd.Http, crowd.Services.Domain(), "ann");
        const std::string server = ann.FindMatch(crowd.Http, crowd.Services.Domain());
        SeatedPlayer bea(crowd.Loop, crowd.Http, crowd.Services.Domain(), "bea");
        const auto playFor = [&](std::chrono::milliseconds time) {
            const Clock::TimePoint until = crowd.Loop.Time.Now() + time;
            bea.PlayUntil([&] { return crowd.Loop.Time.Now() >= until; });
        };

        const double cpuBefore = ProcessCpuSeconds() - ThreadCpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        DatagramFlood flood({.From = "127.1.0.1",
                             .Addresses = 60'000,
                             .Host = ServicesAddress,
                             .Port = crowd.Port(),
                             .PerSecond = static_cast<int>(state.range(0)),
                             .Sockets = static_cast<int>(state.range(1)),
                             .Seed = 29,
                             .TimeLimit = 60s,
                             .IsForged = true});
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

        const double junkPerSecond = flood.PerSecondSent();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        flood.Stop();
        state.counters["junk/s"] = junkPerSecond;
        state.counters["joins answered"] = static_cast<double>(joins.size());
        state.counters["returns answered"] = static_cast<double>(returns.size());
        const double othersCpu = ProcessCpuSeconds() - ThreadCpuSeconds() - cpuBefore;
        state.counters["service cores"] = (othersCpu - flood.CpuSeconds) / seconds;
        state.counters["sender cores"] = flood.CpuSeconds / seconds;
        ReportWaits(state, joins, "join");
        ReportWaits(state, returns, "return");
    }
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

} // namespace
} // namespace vexa
