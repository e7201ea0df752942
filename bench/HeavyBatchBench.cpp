#include "shared/functions/SavePieces.h"
#include "tests/local-services/support/HeavyBatches.h"

#include <benchmark/benchmark.h>

namespace vexa {
namespace {

using namespace std::chrono_literals;

/// Another player's calls, and the gaps in a running match's ticks, while four senders on addresses of their own send
/// the largest batches that one call takes, as fast as they are answered. Real time: one iteration is ten seconds.
void HeavyBatches(benchmark::State& state) {
    HeavyBatchFigures figures;
    for (auto _ : state) figures = RunHeavyBatches(10s);

    const auto& calls = figures.OtherCallMilliseconds;
    state.counters["actions per call"] = static_cast<double>(InventoryActionRequestPiece::MaxActions);
    state.counters["heavy calls"] = figures.HeavyCalls;
    state.counters["other calls"] = static_cast<double>(calls.size());
    state.counters["other call median ms"] = Median(calls);
    state.counters["other call worst ms"] = calls.empty() ? 0 : std::ranges::max(calls);
    state.counters["largest tick gap ms"] = figures.LargestTickGapMilliseconds;
    state.counters["log lines per heavy call"] =
        static_cast<double>(figures.LogLines.size()) / std::max(figures.HeavyCalls, 1);
}
BENCHMARK(HeavyBatches)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace vexa
