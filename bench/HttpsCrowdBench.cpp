#include "bench/CrowdProcess.h"
#include "bench/ServicesUnderAttack.h"
#include "local-services/LocalServices.h"
#include "shared/functions/DataFunctions.h"
#include "tests/local-services/support/BoundCaller.h"
#include "tests/local-services/support/BoundedThreads.h"
#include "tests/local-services/support/SilentCrowd.h"
#include "tests/local-services/support/TlsProbe.h"
#include "tests/platform/storage/TemporaryFolder.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/prctl.h>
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

/// The player, from 127.0.0.1, logs in and calls "GetData" `Tries` times, each on a connection of its own, while
/// `attack` runs; then the attack stops and the descriptors that the services still hold are counted for 10 s.
void UnderAttack(benchmark::State& state, const std::function<std::shared_ptr<void>(uint16_t port)>& attack) {
    for (auto _ : state) {
        Services services;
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
        std::vector<double> waits;
        for (int call = 0; ann && call < Tries; ++call) {
            const auto start = Steady::now();
            try {
                ann->Call(GetDataRequest{});
                waits.push_back(MillisecondsSince(start));
            } catch (const std::exception&) {
            }
        }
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

void GetDataWhileHandshakesCrowd(benchmark::State& state) {
    const int addresses = static_cast<int>(state.range(0)), perAddress = static_cast<int>(state.range(1));
    CrowdProcess<HandshakeTally> crowd([&](const std::string& port, HandshakeTally& tally) {
        const Handshakes crowdOf(static_cast<uint16_t>(std::stoi(port)), addresses, perAddress,
                                 static_cast<int>(state.range(2)), tally.Done, tally.IsStopping);
        // Its threads stop as it goes, so it stays until it is told to stop or its time is up.
        const auto giveUpAt = Steady::now() + 120s;
        while (!tally.IsStopping && Steady::now() < giveUpAt) std::this_thread::sleep_for(20ms);
    });
    UnderAttack(state, [&](uint16_t port) -> std::shared_ptr<void> {
        // The player meets the crowd in flow, not while its threads start.
        crowd.Send(std::to_string(port));
        crowd.WaitUntil([&](const HandshakeTally& tally) { return tally.Done >= addresses * perAddress; }, 30s);
        const auto inFlow = Steady::now();
        const int doneInFlow = crowd.Tally().Done;
        return std::shared_ptr<void>(&crowd, [&state, inFlow, doneInFlow](CrowdProcess<HandshakeTally>* stopped) {
            if (!stopped->Stop()) return;
            state.counters["handshakes done/s"] =
                (stopped->Tally().Done - doneInFlow) / std::chrono::duration<double>(Steady::now() - inFlow).count();
        });
    });
}
BENCHMARK(GetDataWhileHandshakesCrowd)
    ->ArgNames({"addresses", "each", "tried/s"})
    ->Args({200, 2, 1400})
    ->Args({200, 8, 1400})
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
