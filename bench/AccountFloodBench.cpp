#include "bench/ServicesUnderAttack.h"
#include "local-services/LocalServices.h"
#include "tests/local-services/RealTimeLoop.h"
#include "tests/local-services/support/BoundCaller.h"
#include "tests/local-services/support/BoundedThreads.h"
#include "tests/platform/storage/TemporaryFolder.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <atomic>
#include <thread>

namespace vexa {
namespace {

using namespace std::chrono_literals;
using namespace services;

/// Counts what the services write to their log, at every level.
struct LogMeter {
    LogSinks Sinks() {
        const auto count = [this](std::string_view line) {
            Bytes += line.size() + 1;
            ++Lines;
        };
        return {count, count, count};
    }

    std::atomic<size_t> Bytes = 0;
    std::atomic<size_t> Lines = 0;
};

/// 250 addresses each make new accounts as fast as they are answered: a few a minute are let through, and the rest are
/// refused. What the log grows by is what an attacker could fill the disk with.
void LogWhileACrowdMakesAccounts(benchmark::State& state) {
    constexpr int Addresses = 250;
    constexpr auto Attack = 20s;

    for (auto _ : state) {
        const TemporaryFolder folder;
        RealTimeLoop loop;
        LogMeter log;
        const LocalServices services({.DataDirectory = folder.Path(), .ListenAddress = ServicesAddress}, loop.Time,
                                     log.Sinks());
        const size_t bytesBefore = log.Bytes;
        std::atomic<int> made = 0, refused = 0;
        {
            BoundedThreads crowd(Attack);
            for (int address = 0; address < Addresses; ++address) {
                crowd.Start([&, address] {
                    const std::string source = fmt::format("127.1.{}.{}", address / 200, 1 + address % 200);
                    for (int tries = 0; !crowd.IsDone(); ++tries) {
                        try {
                            const BoundCaller player(source, services.Domain(), services.Certificate(),
                                                     fmt::format("crowd-{}-{}", address, tries));
                            ++made;
                        } catch (const std::exception&) {
                            ++refused;
                        }
                    }
                });
            }
            std::this_thread::sleep_for(Attack);
        }
        const double minutes = std::chrono::duration<double, std::ratio<60>>(Attack).count();
        state.counters["accounts made"] = made.load();
        state.counters["refused"] = refused.load();
        state.counters["log KB a minute"] = static_cast<double>(log.Bytes - bytesBefore) / 1024 / minutes;
        state.counters["log lines a minute"] = static_cast<double>(log.Lines) / minutes;
    }
}
BENCHMARK(LogWhileACrowdMakesAccounts)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace vexa
