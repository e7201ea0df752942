#include "bench/CrowdProcess.h"
#include "bench/ServicesUnderAttack.h"
#include "local-services/LocalServices.h"
#include "local-services/match-server/HostedMatch.h"
#include "match-listener/MatchListenerClient.h"
#include "shared/functions/DataFunctions.h"
#include "shared/functions/TicketFunction.h"
#include "tests/local-services/support/BoundCaller.h"
#include "tests/local-services/support/BoundedThreads.h"
#include "tests/local-services/support/SilentCrowd.h"
#include "tests/local-services/support/TlsProbe.h"
#include "tests/platform/storage/TemporaryFolder.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <fmt/core.h>
#include <openssl/ssl.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <list>
#include <sstream>

namespace vexa {
namespace {

using namespace std::chrono_literals;
using namespace services;
using Steady = std::chrono::steady_clock;

constexpr int Tries = 20;

/// How long the attackers have before the player starts, to fill what they can.
constexpr auto Settling = 3s;

/// The services as `vexa-services` runs them, with the budget that this machine affords.
struct Services {
    Services()
        : Local({.DataDirectory = Folder.Path(),
                 .ListenAddress = ServicesAddress,
                 .Budget = ServicesBudget::FromSystem()},
                Clock) {}

    uint16_t Port() const {
        return static_cast<uint16_t>(std::stoi(Local.Domain().substr(Local.Domain().find(':') + 1)));
    }

    TemporaryFolder Folder;
    const SystemClock Clock;
    LocalServices Local;
};

int OpenDescriptors() {
    return static_cast<int>(
        std::distance(std::filesystem::directory_iterator("/proc/self/fd"), std::filesystem::directory_iterator()));
}

/// Processor time that this process's threads named "https-accept" have used, in seconds.
double AcceptingSeconds() {
    double seconds = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream name(task.path() / "comm");
        std::string text;
        if (!std::getline(name, text) || text != "https-accept") continue;
        std::ifstream stat(task.path() / "stat");
        std::string line;
        // A thread that ended meanwhile has nothing left to say.
        if (!std::getline(stat, line) || line.rfind(')') == std::string::npos) continue;
        // After the name in brackets: state, and twelve more before the user and system times.
        std::istringstream fields(line.substr(line.rfind(')') + 2));
        std::string field;
        for (int skipped = 0; skipped < 11; ++skipped) fields >> field;
        double user = 0, system = 0;
        fields >> user >> system;
        seconds += (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
    }
    return seconds;
}

/// The player's "GetData" calls, `Tries` of them one after another on the connection that the caller keeps; the time
/// of each that was answered.
std::vector<double> TimedCalls(BoundCaller& player) {
    std::vector<double> waits;
    for (int call = 0; call < Tries; ++call) {
        const auto start = Steady::now();
        try {
            player.Call(GetDataRequest{});
            waits.push_back(MillisecondsSince(start));
        } catch (const std::exception&) {
        }
    }
    return waits;
}

/// The player, from 127.0.0.1, logs in and calls "GetData" `Tries` times while `attack` runs; then the attack stops
/// and the descriptors that the services still hold are counted for 10 s. With `isCompared`, another player first
/// makes the same calls before the attack, for the median without the crowd in the same run.
void UnderAttack(benchmark::State& state, const std::function<std::shared_ptr<void>(uint16_t port)>& attack,
                 bool isCompared = false) {
    for (auto _ : state) {
        Services services;
        if (isCompared) {
            BoundCaller alone("127.0.0.2", services.Local.Domain(), services.Local.Certificate(), "alone");
            std::vector<double> waits = TimedCalls(alone);
            std::ranges::sort(waits);
            state.counters["alone median ms"] = waits.empty() ? 0 : waits[waits.size() / 2];
        }
        const int idle = OpenDescriptors();
        const double acceptingBefore = AcceptingSeconds();
        const auto attackStart = Steady::now();
        std::shared_ptr<void> attacker = attack(services.Port());
        std::this_thread::sleep_for(Settling);

        const auto loginStart = Steady::now();
        std::optional<BoundCaller> ann;
        for (int attempt = 0; attempt < 3 && !ann; ++attempt) {
            try {
                ann.emplace("127.0.0.1", services.Local.Domain(), services.Local.Certificate(), "ann");
            } catch (const std::exception&) {
            }
        }
        state.counters["login ms"] = MillisecondsSince(loginStart);
        std::vector<double> waits = ann ? TimedCalls(*ann) : std::vector<double>{};
        const int during = OpenDescriptors();
        state.counters["accept thread %"] = 100 * (AcceptingSeconds() - acceptingBefore) /
                                            std::chrono::duration<double>(Steady::now() - attackStart).count();
        attacker.reset();

        // Counted in this process, where the attackers' own are gone once they are.
        const auto stopped = Steady::now();
        int after = OpenDescriptors();
        while (after - idle > 64 && Steady::now() - stopped < 10s) {
            std::this_thread::sleep_for(100ms);
            after = OpenDescriptors();
        }

        std::ranges::sort(waits);
        state.counters["answered"] = static_cast<double>(waits.size());
        state.counters["tried"] = Tries;
        state.counters["median ms"] = waits.empty() ? 0 : waits[waits.size() / 2];
        state.counters["worst ms"] = waits.empty() ? 0 : waits.back();
        state.counters["fds during"] = during - idle;
        state.counters["fds above idle after"] = after - idle;
        state.counters["s until within 64"] = std::chrono::duration<double>(Steady::now() - stopped).count();
    }
}

/// Silent TCP connections from many addresses, each opened again as the server cuts it: 64 or 200 addresses of 8.
void GetDataWhileSilentConnectionsCrowd(benchmark::State& state) {
    const int addresses = static_cast<int>(state.range(0));
    UnderAttack(state, [addresses](uint16_t port) -> std::shared_ptr<void> {
        return std::make_shared<SilentCrowd>(SilentCrowd::Plan{
            .Host = ServicesAddress, .Port = port, .Addresses = addresses, .PerAddress = 8, .TimeLimit = 120s});
    });
}
BENCHMARK(GetDataWhileSilentConnectionsCrowd)
    ->ArgName("addresses")
    ->Arg(64)
    ->Arg(200)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

/// A crowd's process needs a descriptor for each of its connections, past the soft limit that it was started with.
void RaiseDescriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

/// What a crowd's process and the bench both see.
struct CrowdTally {
    std::atomic<int> Opened = 0;
    std::atomic<int> Cut = 0;
    /// Of a crowd that watches tickets, the streams open now.
    std::atomic<int> Watching = 0;
    std::atomic<bool> IsStopping = false;
};

/// The attack of `UnderAttack` by a crowd in a process of its own, once it has opened `inFlow` connections; its
/// counts are reported as it stops.
std::function<std::shared_ptr<void>(uint16_t)> AttackBy(benchmark::State& state, CrowdProcess<CrowdTally>& crowd,
                                                        int inFlow) {
    return [&state, &crowd, inFlow](uint16_t port) -> std::shared_ptr<void> {
        crowd.Send(std::to_string(port));
        crowd.WaitUntil([&](const CrowdTally& tally) { return tally.Opened >= inFlow; }, 120s);
        return std::shared_ptr<void>(&crowd, [&state](CrowdProcess<CrowdTally>* stopped) {
            const int opened = stopped->Tally().Opened, cut = stopped->Tally().Cut;
            if (!stopped->Stop()) return;
            state.counters["crowd opened"] = opened;
            state.counters["crowd cut"] = cut;
        });
    };
}

/// The first flight of a TLS handshake, which a crowd sends and then says nothing more.
std::string ClientHello() {
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    const std::unique_ptr<SSL, decltype(&SSL_free)> session(SSL_new(context.get()), SSL_free);
    BIO* toServer = BIO_new(BIO_s_mem());
    SSL_set_bio(session.get(), BIO_new(BIO_s_mem()), toServer);
    SSL_connect(session.get());
    char* bytes = nullptr;
    const long size = BIO_get_mem_data(toServer, &bytes);
    return {bytes, static_cast<size_t>(size)};
}

/// 1,100 addresses holding one silent TCP connection each, or 600 each with a TLS handshake begun and never finished,
/// opened again as the server cuts them, from a process of their own.
void GetDataWhileOneConnectionEachCrowds(benchmark::State& state) {
    const int addresses = static_cast<int>(state.range(0));
    const bool saysHello = state.range(1) != 0;
    CrowdProcess<CrowdTally> crowd([&](const std::string& port, CrowdTally& tally) {
        RaiseDescriptorLimit();
        const SilentCrowd silent({.Host = ServicesAddress,
                                  .Port = static_cast<uint16_t>(std::stoi(port)),
                                  .Addresses = addresses,
                                  .PerAddress = 1,
                                  .Hello = saysHello ? ClientHello() : "",
                                  .TimeLimit = 120s});
        for (const auto giveUpAt = Steady::now() + 120s; !tally.IsStopping && Steady::now() < giveUpAt;) {
            tally.Opened = silent.Opened.load();
            tally.Cut = silent.HungUp.load();
            std::this_thread::sleep_for(20ms);
        }
    });
    UnderAttack(state, AttackBy(state, crowd, addresses));
}
BENCHMARK(GetDataWhileOneConnectionEachCrowds)
    ->ArgNames({"addresses", "hello"})
    ->Args({1100, 0})
    ->Args({600, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

/// Streams that watch a ticket each, from a player of their own on an address of their own. A stream that ends, as
/// when its ticket is paired with another of the crowd's, is opened again on a new ticket, so that the crowd keeps
/// watching as many as it can.
class TicketWatchers {
public:
    TicketWatchers(const std::string& domain, std::string certificate, int addresses, CrowdTally& tally)
        : _certificate(std::move(certificate)), _url(fmt::format("https://{}{}", domain, MatchListenerClient::Path)) {
        std::vector<std::unique_ptr<Watcher>> watchers(static_cast<size_t>(addresses));
        {
            BoundedThreads logins(120s);
            std::atomic<int> next = 0;
            for (int thread = 0; thread < 16; ++thread) {
                logins.Start([&] {
                    for (int index = next++; index < addresses && !logins.IsDone() && !tally.IsStopping;
                         index = next++) {
                        const std::string from = fmt::format("127.1.{}.{}", 10 + index / 250, 1 + index % 250);
                        try {
                            auto watcher = std::make_unique<Watcher>(from);
                            watcher->Player = std::make_unique<BoundCaller>(from, domain, _certificate,
                                                                            fmt::format("watcher {}", index));
                            watchers[index] = std::move(watcher);
                        } catch (const std::exception&) {
                        }
                    }
                });
            }
        }
        std::erase(watchers, nullptr);
        _watchers = std::move(watchers);
        for (auto& watcher : _watchers) Open(*watcher);
        for (const auto giveUpAt = Steady::now() + 150s; !tally.IsStopping && Steady::now() < giveUpAt;) {
            int running = 0;
            curl_multi_perform(_multi.get(), &running);
            int left = 0;
            while (const CURLMsg* done = curl_multi_info_read(_multi.get(), &left)) {
                Watcher* watcher = nullptr;
                curl_easy_getinfo(done->easy_handle, CURLINFO_PRIVATE, &watcher);
                curl_multi_remove_handle(_multi.get(), done->easy_handle);
                watcher->IsWatching = false;
                ++tally.Cut;
            }
            // A few new tickets a round, so that the streams still open are read meanwhile.
            int renewed = 0;
            for (auto& watcher : _watchers) {
                if (!watcher->IsWatching && Steady::now() >= watcher->NextTry && renewed++ < 16) Open(*watcher);
            }
            tally.Opened = static_cast<int>(_opened);
            tally.Watching = static_cast<int>(std::ranges::count_if(_watchers, &Watcher::IsWatching));
            curl_multi_poll(_multi.get(), nullptr, 0, 20, nullptr);
        }
        for (auto& watcher : _watchers) {
            if (watcher->IsWatching) curl_multi_remove_handle(_multi.get(), watcher->Easy.get());
        }
    }

private:
    struct Watcher {
        explicit Watcher(const std::string& from) : Interface("host!" + from) {}

        std::string Interface;
        std::unique_ptr<BoundCaller> Player;
        std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> Easy{curl_easy_init(), curl_easy_cleanup};
        std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> Headers{nullptr, curl_slist_free_all};
        bool IsWatching = false;
        Steady::time_point NextTry{};
    };

    static size_t Discard(char*, size_t size, size_t count, void*) { return size * count; }

    /// Asks for a new ticket and watches it; tried again a second later if that fails.
    void Open(Watcher& watcher) {
        std::string ticketId;
        try {
            ticketId =
                FromJson<InitialCreateTicketResult>(watcher.Player->Call(InitialCreateTicketRequest{"mode", {}, {}}))
                    .TicketResponse.value()
                    .TicketId;
        } catch (const std::exception&) {
            watcher.NextTry = Steady::now() + 1s;
            return;
        }
        watcher.Headers.reset();
        for (const std::string& header :
             {fmt::format("{}: {}", MatchListenerClient::TicketIdHeader, ticketId),
              fmt::format("{}: {}", MatchListenerClient::EntityIdHeader, watcher.Player->EntityId)}) {
            watcher.Headers.reset(curl_slist_append(watcher.Headers.release(), header.c_str()));
        }
        CURL* easy = watcher.Easy.get();
        curl_blob certificate{_certificate.data(), _certificate.size(), CURL_BLOB_COPY};
        curl_easy_setopt(easy, CURLOPT_URL, _url.c_str());
        curl_easy_setopt(easy, CURLOPT_INTERFACE, watcher.Interface.c_str());
        curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &certificate);
        curl_easy_setopt(easy, CURLOPT_PROXY, "");
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, watcher.Headers.get());
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Discard);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, &watcher);
        curl_multi_add_handle(_multi.get(), easy);
        watcher.IsWatching = true;
        ++_opened;
    }

    std::string _certificate;
    std::string _url;
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi{curl_multi_init(), curl_multi_cleanup};
    std::vector<std::unique_ptr<Watcher>> _watchers;
    size_t _opened = 0;
};

/// 1,100 addresses watching one ticket each, from a process of their own; the matches that their tickets make are
/// never reached, and end for nothing.
void GetDataWhileTicketsAreWatched(benchmark::State& state) {
    const int addresses = static_cast<int>(state.range(0));
    CrowdProcess<CrowdTally> crowd([&](const std::string& where, CrowdTally& tally) {
        RaiseDescriptorLimit();
        const TicketWatchers watchers(where.substr(0, where.find('\n')), where.substr(where.find('\n') + 1), addresses,
                                      tally);
    });
    for (auto _ : state) {
        Services services;
        crowd.Send(services.Local.Domain() + '\n' + services.Local.Certificate());
        // Every two watched tickets are paired at once, so the crowd keeps asking for new ones: it is in flow once
        // each of its addresses has watched one.
        crowd.WaitUntil([&](const CrowdTally& tally) { return tally.Opened >= addresses; }, 150s);
        // Long enough for the first of its matches, which nobody reaches, to end for nothing while the player calls.
        std::this_thread::sleep_for(HostedMatch::ArrivalTime + Settling);
        const int openedBefore = crowd.Tally().Opened;
        const auto callsStart = Steady::now();
        state.counters["crowd watching"] = crowd.Tally().Watching.load();

        const auto loginStart = Steady::now();
        std::optional<BoundCaller> ann;
        int loginsFailed = 0;
        for (int attempt = 0; attempt < 3 && !ann; ++attempt) {
            try {
                ann.emplace("127.0.0.1", services.Local.Domain(), services.Local.Certificate(), "ann");
            } catch (const std::exception&) {
                ++loginsFailed;
            }
        }
        state.counters["login ms"] = MillisecondsSince(loginStart);
        state.counters["logins failed"] = loginsFailed;
        std::vector<double> waits = ann ? TimedCalls(*ann) : std::vector<double>{};
        state.counters["crowd streams/s"] =
            (crowd.Tally().Opened - openedBefore) / std::chrono::duration<double>(Steady::now() - callsStart).count();
        state.counters["crowd opened"] = crowd.Tally().Opened.load();
        state.counters["crowd cut"] = crowd.Tally().Cut.load();
        crowd.Stop();
        std::ranges::sort(waits);
        state.counters["answered"] = static_cast<double>(waits.size());
        state.counters["tried"] = Tries;
        state.counters["median ms"] = waits.empty() ? 0 : waits[waits.size() / 2];
        state.counters["worst ms"] = waits.empty() ? 0 : waits.back();
    }
}
BENCHMARK(GetDataWhileTicketsAreWatched)->ArgName("addresses")->Arg(1100)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Connections that shake hands, state a body of 1,000 bytes, and send a byte of it a second, opened again as they
/// are cut: 16 addresses of 32.
class SlowBodies {
public:
    SlowBodies(uint16_t port) {
        _threads.Start([this, port] { Hold(port); });
    }

private:
    void Hold(uint16_t port) {
        const std::string head =
            fmt::format("POST /Client/GetUserData HTTP/1.1\r\nHost: {}\r\nContent-Type: application/json\r\n"
                        "Content-Length: 1000\r\n\r\n",
                        ServicesAddress);
        std::vector<std::list<TlsProbe>> open(16);
        for (auto nextByte = Steady::now(); !_threads.IsDone();) {
            for (size_t address = 0; address < open.size() && !_threads.IsDone(); ++address) {
                while (open[address].size() < 32 && !_threads.IsDone()) {
                    TlsProbe& probe =
                        open[address].emplace_back(fmt::format("127.1.3.{}", address + 1), ServicesAddress, port, 1s);
                    if (!probe.IsUp() || !probe.Send(head)) {
                        open[address].pop_back();
                        break;
                    }
                }
            }
            if (Steady::now() >= nextByte) {
                for (auto& probes : open) std::erase_if(probes, [](TlsProbe& probe) { return !probe.Send("{"); });
                nextByte += 1s;
            }
            std::this_thread::sleep_for(50ms);
        }
    }

    BoundedThreads _threads{120s};
};

void GetDataWhileSlowBodiesCrowd(benchmark::State& state) {
    UnderAttack(state, [](uint16_t port) -> std::shared_ptr<void> { return std::make_shared<SlowBodies>(port); });
}
BENCHMARK(GetDataWhileSlowBodiesCrowd)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Threads that shake hands again and again and hang up once done, from many addresses: 200 addresses of 2 or 8, all
/// of them together trying 1,400 a second.
class Handshakes {
public:
    Handshakes(uint16_t port, int addresses, int perAddress, int perSecond, std::atomic<int>& done,
               const std::atomic<bool>& isStopping) {
        const auto interval =
            std::chrono::duration_cast<Steady::duration>(1s) * addresses * perAddress / std::max(perSecond, 1);
        for (int address = 0; address < addresses; ++address) {
            for (int thread = 0; thread < perAddress; ++thread) {
                _threads.Start([this, port, address, interval, &done, &isStopping] {
                    const std::string from = fmt::format("127.1.{}.{}", 4 + address / 250, 1 + address % 250);
                    for (auto next = Steady::now(); !_threads.IsDone() && !isStopping;) {
                        if (TlsProbe(from, ServicesAddress, port, 1s).IsUp()) ++done;
                        // A late handshake is not made up for, so that a slow moment does not end in a burst.
                        next = std::max(next + interval, Steady::now() - interval);
                        std::this_thread::sleep_until(next);
                    }
                });
            }
        }
    }

private:
    BoundedThreads _threads{120s};
};

/// What the handshaking crowd's process and the bench both see.
struct HandshakeTally {
    std::atomic<int> Done = 0;
    std::atomic<bool> IsStopping = false;
};

/// Keeps every core that the bench may use busy, from a process of its own, until it goes.
class Burner {
public:
    Burner() {
        _child = fork();
        if (_child != 0) return;
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        std::vector<std::thread> spinners;
        for (unsigned core = 0; core < std::thread::hardware_concurrency(); ++core) {
            spinners.emplace_back([] {
                const auto giveUpAt = Steady::now() + 150s;
                for (volatile uint64_t turns = 0; Steady::now() < giveUpAt;) turns = turns + 1;
            });
        }
        for (auto& spinner : spinners) spinner.join();
        _exit(0);
    }
    Burner(const Burner&) = delete;
    Burner& operator=(const Burner&) = delete;
    ~Burner() {
        kill(_child, SIGKILL);
        waitpid(_child, nullptr, 0);
    }

private:
    pid_t _child = -1;
};

void GetDataWhileHandshakesCrowd(benchmark::State& state) {
    const int addresses = static_cast<int>(state.range(0)), perAddress = static_cast<int>(state.range(1));
    // Made before any thread, as the crowd's process is; it burns while the services run.
    std::optional<Burner> burner;
    if (state.range(3) != 0) burner.emplace();
    CrowdProcess<HandshakeTally> crowd([&](const std::string& port, HandshakeTally& tally) {
        const Handshakes crowdOf(static_cast<uint16_t>(std::stoi(port)), addresses, perAddress,
                                 static_cast<int>(state.range(2)), tally.Done, tally.IsStopping);
        // Its threads stop as it goes, so it stays until it is told to stop or its time is up.
        const auto giveUpAt = Steady::now() + 120s;
        while (!tally.IsStopping && Steady::now() < giveUpAt) std::this_thread::sleep_for(20ms);
    });
    UnderAttack(
        state,
        [&](uint16_t port) -> std::shared_ptr<void> {
            // The player meets the crowd in flow, not while its threads start.
            crowd.Send(std::to_string(port));
            crowd.WaitUntil([&](const HandshakeTally& tally) { return tally.Done >= addresses * perAddress; }, 30s);
            const auto inFlow = Steady::now();
            const int doneInFlow = crowd.Tally().Done;
            return std::shared_ptr<void>(&crowd, [&state, inFlow, doneInFlow](CrowdProcess<HandshakeTally>* stopped) {
                if (!stopped->Stop()) return;
                state.counters["handshakes done/s"] = (stopped->Tally().Done - doneInFlow) /
                                                      std::chrono::duration<double>(Steady::now() - inFlow).count();
            });
        },
        /*isCompared=*/true);
    state.counters["median / alone"] =
        state.counters["alone median ms"] > 0 ? state.counters["median ms"] / state.counters["alone median ms"] : 0;
}
BENCHMARK(GetDataWhileHandshakesCrowd)
    ->ArgNames({"addresses", "each", "tried/s", "burner"})
    ->Args({200, 2, 1400, 0})
    ->Args({200, 8, 1400, 0})
    ->Args({200, 2, 1400, 1})
    ->Args({200, 8, 1400, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

/// Connections that state a body of 16 MiB and send it as fast as they may, again and again: 16 addresses of 4.
class LargeBodies {
public:
    LargeBodies(uint16_t port) {
        const std::string head =
            fmt::format("POST /Client/GetUserData HTTP/1.1\r\nHost: {}\r\nContent-Type: application/json\r\n"
                        "Content-Length: 16777216\r\n\r\n",
                        ServicesAddress);
        for (int thread = 0; thread < 64; ++thread) {
            _threads.Start([this, port, thread, head] {
                const std::string from = fmt::format("127.1.5.{}", 1 + thread % 16);
                const std::string piece(64 * 1024, 'x');
                while (!_threads.IsDone()) {
                    TlsProbe probe(from, ServicesAddress, port, 1s);
                    if (!probe.Send(head)) continue;
                    for (int sent = 0; sent < 256 && !_threads.IsDone() && probe.Send(piece); ++sent) {
                    }
                    ++Refused;
                }
            });
        }
    }

    std::atomic<int> Refused = 0;

private:
    BoundedThreads _threads{120s};
};

void GetDataWhileLargeBodiesCrowd(benchmark::State& state) {
    UnderAttack(state, [](uint16_t port) -> std::shared_ptr<void> { return std::make_shared<LargeBodies>(port); });
}
BENCHMARK(GetDataWhileLargeBodiesCrowd)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vexa
