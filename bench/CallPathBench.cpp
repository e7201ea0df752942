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

constexpr const char* ServicesAddress = "127.0.0.9";
constexpr const char* OtherAddress = "127.0.0.20";
constexpr int OtherCalls = 20;
constexpr auto OtherCallPause = 50ms;

double MillisecondsSince(Steady::time_point start) {
    return std::chrono::duration<double, std::milli>(Steady::now() - start).count();
}

void ReportWaits(benchmark::State& state, std::vector<double> milliseconds, const std::string& prefix = "") {
    std::ranges::sort(milliseconds);
    state.counters[prefix + "answered"] = static_cast<double>(milliseconds.size());
    state.counters[prefix + "median ms"] = milliseconds.empty() ? 0 : milliseconds[milliseconds.size() / 2];
    state.counters[prefix + "longest ms"] = milliseconds.empty() ? 0 : milliseconds.back();
}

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
std::vector<double> OtherPlayersCalls(const ServicesWithAMatch& services, int& failed) {
    std::vector<double> taken;
    std::optional<BoundCaller> other;
    for (int call = 0; call < OtherCalls; ++call) {
        const auto start = Steady::now();
        try {
            if (!other)
                other.emplace(OtherAddress, services.Services.Domain(), services.Services.Certificate(), "other");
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

/// An attacker's callers run on machines of their own, not on the services' processor: so the crowd is a process of
/// its own, on half of the cores that the bench may use, and the services, the watched match and the other player
/// share the other half. It is made before anything else, while the bench has no other thread, and waits to be told
/// where the services are.
class CrowdProcess {
public:
    /// `work` is given the services' domain and certificate; it sets `IsLoggedIn`, waits for `IsToGo`, sets `IsReady`
    /// once the crowd is in flow, and stops when told to or when its time is up.
    using Work = std::function<void(const std::string& domain, const std::string& certificate, CrowdTally&)>;

    explicit CrowdProcess(const Work& work)
        : _tally(static_cast<CrowdTally*>(
              mmap(nullptr, sizeof(CrowdTally), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))) {
        new (_tally) CrowdTally;
        cpu_set_t allowed;
        CPU_ZERO(&allowed);
        sched_getaffinity(0, sizeof allowed, &allowed);
        cpu_set_t crowd, services;
        CPU_ZERO(&crowd);
        CPU_ZERO(&services);
        for (int core = 0, seen = 0, count = CPU_COUNT(&allowed); core < CPU_SETSIZE; ++core) {
            if (CPU_ISSET(core, &allowed)) CPU_SET(core, seen++ < count / 2 ? &crowd : &services);
        }

        int where[2] = {-1, -1};
        if (pipe(where) != 0) throw std::runtime_error("No pipe for the crowd");
        _child = fork();
        if (_child == 0) {
            // A bench that ends early takes its crowd with it.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            close(where[1]);
            sched_setaffinity(0, sizeof crowd, &crowd);
            const std::string domain = ReadLine(where[0]), certificate = ReadLine(where[0], '\0');
            if (!domain.empty()) work(domain, certificate, *_tally);
            _exit(0);
        }
        close(where[0]);
        _where = where[1];
        sched_setaffinity(0, sizeof services, &services);
    }

    CrowdProcess(const CrowdProcess&) = delete;
    CrowdProcess& operator=(const CrowdProcess&) = delete;

    ~CrowdProcess() {
        Stop();
        munmap(_tally, sizeof(CrowdTally));
    }

    /// Tells the crowd where to call, and waits until its accounts are logged in (or it has given up).
    void LogIn(const std::string& domain, const std::string& certificate) {
        const std::string message = domain + '\n' + certificate + '\0';
        if (write(_where, message.data(), message.size()) != static_cast<ssize_t>(message.size()))
            throw std::runtime_error("The crowd cannot be told where to call");
        WaitFor(_tally->IsLoggedIn);
    }

    /// Lets the crowd call, and waits until it is in flow.
    void Go() {
        _tally->IsToGo = true;
        WaitFor(_tally->IsReady);
    }

    const CrowdTally& Tally() const { return *_tally; }

    /// Tells the crowd to stop, and waits until its process has ended and let go of its connections.
    void Stop() {
        _tally->IsStopping = true;
        if (_where >= 0) close(std::exchange(_where, -1));
        if (_child > 0) waitpid(std::exchange(_child, -1), nullptr, 0);
    }

private:
    void WaitFor(const std::atomic<bool>& flag) const {
        const auto giveUpAt = Steady::now() + 150s;
        while (!flag && Steady::now() < giveUpAt && waitpid(_child, nullptr, WNOHANG) == 0)
            std::this_thread::sleep_for(50ms);
    }

    static std::string ReadLine(int file, char end = '\n') {
        std::string line;
        for (char next = 0; read(file, &next, 1) == 1 && next != end;) line += next;
        return line;
    }

    CrowdTally* _tally;
    pid_t _child = -1;
    int _where = -1;
};

/// 200 addresses, 127.1.0.1 to .200, with five accounts each (as many as an address may make in a minute), ask for
/// 256 profiles a call over 16 connections each, as fast as they are answered, while another player calls "GetData"
/// 20 times and a match runs. The crowd is a process of its own (`CrowdProcess`); descriptors, threads and memory are
/// those of the bench's process, which holds the services; "fds after" is counted 10 s after the crowd has stopped and
/// let go of its connections.
void GetDataWhileACrowdOfAccountsReads(benchmark::State& state) {
    constexpr int Addresses = 200, AccountsEach = 5, ConnectionsEach = 16;
    for (auto _ : state) {
        CrowdProcess crowdProcess([&](const std::string& domain, const std::string& certificate, CrowdTally& tally) {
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
                crowd.Start([&, account, address] {
                    std::optional<BoundCaller> caller;
                    while (!crowd.IsDone() && !tally.IsStopping) {
                        try {
                            if (!caller) caller.emplace(address, *accounts[account]);
                            if (FromJson<GetProfileSnapshotsResult>(caller->Call(snapshots)).IsError())
                                throw std::runtime_error("refused");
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
            crowdProcess.LogIn(services.Services.Domain(), services.Services.Certificate());
            // The match lasts a few minutes, and is begun just before the crowd reads.
            services.StartMatch();
            const auto attackStart = Steady::now();
            crowdProcess.Go();
            const int callsBefore = crowdProcess.Tally().Calls;
            const auto callsStart = Steady::now();
            taken = OtherPlayersCalls(services, otherFailed);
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
BENCHMARK(GetDataWhileACrowdOfAccountsReads)->Iterations(1)->Unit(benchmark::kSecond);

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
        ReportWaits(state, OtherPlayersCalls(services, failed));
        state.counters["failed"] = failed;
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
