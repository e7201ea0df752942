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

constexpr const char* ServicesAddress = "127.0.0.9";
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

double MillisecondsSince(Steady::time_point start) {
    return std::chrono::duration<double, std::milli>(Steady::now() - start).count();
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

/// An attacker's handshakes are worked out on machines of its own, not on the services' processor: so the crowd is a
/// process of its own, on half of the cores that the bench may use, and the services and the player share the other
/// half. It is made before the services, while the bench has no other thread, and waits to be told their port.
class HandshakeProcess {
public:
    HandshakeProcess(int addresses, int perAddress, int perSecond)
        : _shared(static_cast<Shared*>(
              mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))) {
        new (_shared) Shared;
        CPU_ZERO(&_allowed);
        sched_getaffinity(0, sizeof _allowed, &_allowed);
        cpu_set_t crowd, services;
        CPU_ZERO(&crowd);
        CPU_ZERO(&services);
        for (int core = 0, seen = 0, count = CPU_COUNT(&_allowed); core < CPU_SETSIZE; ++core) {
            if (CPU_ISSET(core, &_allowed)) CPU_SET(core, seen++ < count / 2 ? &crowd : &services);
        }

        int where[2] = {-1, -1};
        if (pipe(where) != 0) throw std::runtime_error("No pipe for the crowd");
        _child = fork();
        if (_child == 0) {
            // A bench that ends early takes its crowd with it.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            close(where[1]);
            sched_setaffinity(0, sizeof crowd, &crowd);
            uint16_t port = 0;
            if (read(where[0], &port, sizeof port) == sizeof port) {
                const Handshakes crowdOf(port, addresses, perAddress, perSecond, _shared->Done, _shared->IsStopping);
                // Its threads stop as it goes, so it stays until it is told to stop or its time is up.
                const auto giveUpAt = Steady::now() + 120s;
                while (!_shared->IsStopping && Steady::now() < giveUpAt) std::this_thread::sleep_for(20ms);
            }
            _exit(0);
        }
        close(where[0]);
        _where = where[1];
        sched_setaffinity(0, sizeof services, &services);
    }

    HandshakeProcess(const HandshakeProcess&) = delete;
    HandshakeProcess& operator=(const HandshakeProcess&) = delete;

    ~HandshakeProcess() {
        Stop();
        munmap(_shared, sizeof(Shared));
        sched_setaffinity(0, sizeof _allowed, &_allowed);
    }

    /// Tells the crowd the services' port, and waits until it has shaken hands as often as it has threads, so that
    /// the player meets the crowd in flow and not while its threads start.
    void Go(uint16_t port, int threads) {
        if (write(_where, &port, sizeof port) != sizeof port) throw std::runtime_error("The crowd cannot be told");
        const auto giveUpAt = Steady::now() + 30s;
        while (_shared->Done < threads && Steady::now() < giveUpAt && waitpid(_child, nullptr, WNOHANG) == 0)
            std::this_thread::sleep_for(20ms);
        _inFlow = Steady::now();
        _doneInFlow = _shared->Done;
    }

    /// Tells the crowd to stop, and waits until its process has ended and let go of its connections.
    void Stop() {
        if (_child <= 0) return;
        _shared->IsStopping = true;
        close(std::exchange(_where, -1));
        waitpid(std::exchange(_child, -1), nullptr, 0);
        std::fprintf(stderr, "handshakes done once in flow: %.0f a second\n",
                     (_shared->Done - _doneInFlow) / std::chrono::duration<double>(Steady::now() - _inFlow).count());
    }

private:
    struct Shared {
        std::atomic<int> Done = 0;
        std::atomic<bool> IsStopping = false;
    };

    Shared* _shared;
    cpu_set_t _allowed;
    Steady::time_point _inFlow;
    int _doneInFlow = 0;
    pid_t _child = -1;
    int _where = -1;
};

void GetDataWhileHandshakesCrowd(benchmark::State& state) {
    HandshakeProcess crowd(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                           static_cast<int>(state.range(2)));
    UnderAttack(state, [&](uint16_t port) -> std::shared_ptr<void> {
        crowd.Go(port, static_cast<int>(state.range(0) * state.range(1)));
        return std::shared_ptr<void>(&crowd, [](HandshakeProcess* stopped) { stopped->Stop(); });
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
