#include "bench/CrowdProcess.h"
#include "bench/ServicesUnderAttack.h"
#include "local-services/LocalServices.h"
#include "platform/http/HttpsClient.h"
#include "shared/functions/DataFunctions.h"
#include "shared/functions/FriendFunctions.h"
#include "tests/local-services/RealTimeLoop.h"
#include "tests/local-services/support/BackendCaller.h"
#include "tests/local-services/support/BoundCaller.h"
#include "tests/local-services/support/BoundedThreads.h"
#include "tests/local-services/support/WatchedMatch.h"
#include "tests/match-listener/TicketWatcher.h"
#include "tests/platform/storage/TemporaryFolder.h"
#include "tests/support/storage/FaultyDisk.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

namespace vexa {
namespace {

using namespace std::chrono_literals;
using namespace services;
using Steady = std::chrono::steady_clock;

constexpr const char* OtherAddress = "127.0.0.20";
constexpr int OtherCalls = 20;
constexpr auto OtherCallPause = 50ms;

size_t OpenDescriptors() {
    return static_cast<size_t>(
        std::distance(std::filesystem::directory_iterator("/proc/self/fd"), std::filesystem::directory_iterator()));
}

/// A line of /proc/self/status, such as "Threads" or "VmRSS" (in kB).
size_t StatusOf(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key + ":")) return std::stoul(line.substr(key.size() + 1));
    }
    return 0;
}

/// The services on an address of their own, and a player on 127.0.0.1 who plays a match against the AI opponent on a
/// thread of its own, whose ticks are watched.
struct ServicesWithAMatch {
    explicit ServicesWithAMatch(const std::filesystem::path& folder)
        : Services({.DataDirectory = folder, .ListenAddress = ServicesAddress, .BotAfter = 0ms}, Loop.Time) {}

    /// The match lasts a few minutes, so it is begun just before what it is to be watched beside.
    void StartMatch() {
        BackendCaller bea(Http, Services.Domain(), [&] { Loop.Frame(); }, "bea");
        const std::string ticket = bea.NewTicket();
        std::string server;
        TicketWatcher watcher(Http, Services.Domain(), bea.EntityId, ticket);
        watcher.Listener.ServerDeployed.Subscribe([&](auto&, const std::string& address) { server = address; })
            .Detach();
        Loop.Await(std::move(watcher.Listening));
        Match.emplace(server, ticket, bea.Data().EntityItems, 120s);
        Loop.RunUntil([&] { return Match->IsPlaying.load(); });
    }

    RealTimeLoop Loop;
    LocalServices Services;
    HttpsClient Http{Loop.Frames.MainThread(), Services.Certificate()};
    std::optional<WatchedMatch> Match;
};

/// Another player's "GetData" calls from an address of their own, one after another with a short pause; the time of
/// each that was answered. A login that fails is tried again, as the game would, and counts as a failed try.
std::vector<double> OtherPlayersCalls(const ServicesWithAMatch& services, int& failed, double& loginMilliseconds) {
    std::vector<double> taken;
    std::optional<BoundCaller> other;
    const auto loginStart = Steady::now();
    for (int call = 0; call < OtherCalls; ++call) {
        const auto start = Steady::now();
        try {
            if (!other) {
                other.emplace(OtherAddress, services.Services.Domain(), services.Services.Certificate(), "other");
                loginMilliseconds = MillisecondsSince(loginStart);
            }
            if (FromJson<GetDataResult>(other->Call(GetDataRequest{})).IsError()) throw std::runtime_error("refused");
            taken.push_back(MillisecondsSince(start));
        } catch (const std::exception&) {
            ++failed;
        }
        std::this_thread::sleep_for(OtherCallPause);
    }
    return taken;
}

/// What the crowd's process and the bench both see.
struct CrowdTally {
    /// Its accounts are logged in, and it waits for `IsToGo`.
    std::atomic<bool> IsLoggedIn = false;
    std::atomic<bool> IsToGo = false;
    std::atomic<bool> IsReady = false;
    std::atomic<bool> IsStopping = false;
    std::atomic<int> Calls = 0;
    std::atomic<int> Failed = 0;
};

/// 200 addresses, 127.1.0.1 to .200, with five accounts each (as many as an address may make in a minute), ask for
/// 256 profiles a call over 16 connections each, or buy a coin pack a call over 4 connections each, as fast as they
/// are answered, while another player calls "GetData" 20 times and a match runs. The crowd is a process of its own
/// (`CrowdProcess`); descriptors, threads and memory are those of the bench's process, which holds the services; "fds
/// after" is counted 10 s after the crowd has stopped and let go of its connections.
void GetDataWhileACrowdOfAccountsReads(benchmark::State& state) {
    constexpr int Addresses = 200, AccountsEach = 5;
    const int ConnectionsEach = static_cast<int>(state.range(0));
    const bool isBuying = state.range(1) != 0;
    for (auto _ : state) {
        CrowdProcess<CrowdTally> crowdProcess([&](const std::string& where, CrowdTally& tally) {
            const std::string domain = where.substr(0, where.find('\n')),
                              certificate = where.substr(where.find('\n') + 1);
            std::vector<std::unique_ptr<BoundCaller>> accounts(Addresses * AccountsEach);
            {
                BoundedThreads logins(120s);
                std::atomic<int> next = 0;
                for (int thread = 0; thread < 16; ++thread) {
                    logins.Start([&] {
                        for (int account = next++; account < static_cast<int>(accounts.size()) && !logins.IsDone();
                             account = next++) {
                            const std::string address = fmt::format("127.1.0.{}", 1 + account / AccountsEach);
                            try {
                                accounts[account] = std::make_unique<BoundCaller>(address, domain, certificate,
                                                                                  fmt::format("crowd {}", account));
                            } catch (const std::exception&) {
                            }
                        }
                    });
                }
            }
            std::erase(accounts, nullptr);
            if (accounts.empty()) return;
            tally.IsLoggedIn = true;
            for (const auto giveUpAt = Steady::now() + 150s;
                 !tally.IsToGo && !tally.IsStopping && Steady::now() < giveUpAt;)
                std::this_thread::sleep_for(10ms);
            GetProfileSnapshotsRequest snapshots;
            for (size_t id = 0; id < 256 && id < accounts.size(); ++id)
                snapshots.EntityIds.push_back(accounts[id]->EntityId);

            BoundedThreads crowd(180s);
            for (int connection = 0; connection < Addresses * ConnectionsEach; ++connection) {
                const size_t account =
                    static_cast<size_t>(connection / ConnectionsEach * AccountsEach + connection % AccountsEach) %
                    accounts.size();
                const std::string address = fmt::format("127.1.0.{}", 1 + connection / ConnectionsEach);
                crowd.Start([&, account, address, connection] {
                    std::optional<BoundCaller> caller;
                    RunInventoryActionsRequest purchase;
                    purchase.InventoryActionRequestPiece = {.InventoryActions = {InventoryAction::CoinStorePurchase(0)},
                                                            .RunId = fmt::format("crowd run {}", connection),
                                                            .FirstActionNumber = 0};
                    while (!crowd.IsDone() && !tally.IsStopping) {
                        try {
                            if (!caller) caller.emplace(address, *accounts[account]);
                            if (isBuying) {
                                // Once its gems are spent, a purchase is refused, after the writer has looked.
                                caller->Call(purchase);
                                ++*purchase.InventoryActionRequestPiece.FirstActionNumber;
                            } else if (FromJson<GetProfileSnapshotsResult>(caller->Call(snapshots)).IsError()) {
                                throw std::runtime_error("refused");
                            }
                            ++tally.Calls;
                        } catch (const std::exception&) {
                            ++tally.Failed;
                            caller.reset();
                            std::this_thread::sleep_for(10ms);
                        }
                    }
                });
            }
            // Once the crowd is in full flow.
            std::this_thread::sleep_for(5s);
            tally.IsReady = true;
            while (!crowd.IsDone() && !tally.IsStopping) std::this_thread::sleep_for(50ms);
        });

        const TemporaryFolder folder;
        ServicesWithAMatch services(folder.Path());
        const size_t idleDescriptors = OpenDescriptors();
        std::atomic<size_t> mostDescriptors = 0, mostThreads = 0, mostKilobytes = 0;
        std::vector<double> taken;
        int otherFailed = 0;
        double loginMilliseconds = 0;
        {
            BoundedThreads watch(180s);
            watch.Start([&] {
                while (!watch.IsDone()) {
                    mostDescriptors = std::max(mostDescriptors.load(), OpenDescriptors());
                    mostThreads = std::max(mostThreads.load(), StatusOf("Threads"));
                    mostKilobytes = std::max(mostKilobytes.load(), StatusOf("VmRSS"));
                    std::this_thread::sleep_for(100ms);
                }
            });
            crowdProcess.Send(services.Services.Domain() + '\n' + services.Services.Certificate());
            crowdProcess.WaitUntil([](const CrowdTally& tally) { return tally.IsLoggedIn.load(); }, 150s);
            // The match lasts a few minutes, and is begun just before the crowd reads.
            services.StartMatch();
            const auto attackStart = Steady::now();
            crowdProcess.Tally().IsToGo = true;
            crowdProcess.WaitUntil([](const CrowdTally& tally) { return tally.IsReady.load(); }, 150s);
            const int callsBefore = crowdProcess.Tally().Calls;
            const auto callsStart = Steady::now();
            taken = OtherPlayersCalls(services, otherFailed, loginMilliseconds);
            state.counters["login ms"] = loginMilliseconds;
            state.counters["longest tick gap ms"] = services.Match->LongestGapSince(attackStart);
            state.counters["tick arrays"] = services.Match->ArraysSince(attackStart);
            state.counters["heavy calls/s"] = (crowdProcess.Tally().Calls - callsBefore) /
                                              std::chrono::duration<double>(Steady::now() - callsStart).count();
            crowdProcess.Stop();
            state.counters["heavy failed"] = crowdProcess.Tally().Failed.load();
        }
        std::this_thread::sleep_for(10s);

        ReportWaits(state, taken);
        state.counters["failed"] = otherFailed;
        state.counters["fds idle"] = static_cast<double>(idleDescriptors);
        state.counters["fds most"] = static_cast<double>(mostDescriptors.load());
        state.counters["fds after"] = static_cast<double>(OpenDescriptors());
        state.counters["threads most"] = static_cast<double>(mostThreads.load());
        state.counters["MB most"] = static_cast<double>(mostKilobytes.load()) / 1024;
    }
}
BENCHMARK(GetDataWhileACrowdOfAccountsReads)
    ->ArgNames({"connections", "buying"})
    ->Args({16, 0})
    ->Args({4, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

/// Another player calls "GetData" 20 times while a match runs and every sync of the match journal takes the first
/// argument's milliseconds longer (its players' store untouched), as on a slow disk.
void GetDataWhileTheJournalSyncsSlowly(benchmark::State& state) {
    for (auto _ : state) {
        const TemporaryFolder folder;
        FaultyDisk disk;
        ServicesWithAMatch services(folder.Path());
        services.StartMatch();
        const std::chrono::milliseconds delay(state.range(0));
        for (const char* file : {"matches.sqlite-wal", "matches.sqlite"}) disk.Slow(DiskCall::Sync, delay, file);
        const int syncsBefore = disk.Seen(DiskCall::Sync);
        const auto start = Steady::now();

        int failed = 0;
        double loginMilliseconds = 0;
        ReportWaits(state, OtherPlayersCalls(services, failed, loginMilliseconds));
        state.counters["failed"] = failed;
        state.counters["login ms"] = loginMilliseconds;
        state.counters["longest tick gap ms"] = services.Match->LongestGapSince(start);
        state.counters["syncs"] = disk.Seen(DiskCall::Sync) - syncsBefore;
        disk.Heal();
    }
}
BENCHMARK(GetDataWhileTheJournalSyncsSlowly)
    ->ArgName("slower ms")
    ->Arg(0)
    ->Arg(100)
    ->Arg(300)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vexa
