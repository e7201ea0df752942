#include "tests/client/match-scene/support/StagedFight.h"

#include <benchmark/benchmark.h>

namespace vexa {
namespace {

/// The four seconds after sixteen cards have been launched, at 540x1170.
constexpr int Frames = 240;

/// Ticks, visuals, tweens, particles and the building of every vertex: all but the graphics driver.
void CrowdedFightFrameWithoutTheDriver(benchmark::State& state) {
    StagedFight fight;
    fight.Crowd();
    fight.CountDrawCalls();

    int mostDrawCalls = 0;
    for (auto _ : state) {
        fight.Step();
        mostDrawCalls = std::max(mostDrawCalls, fight.CountDrawCalls());
    }
    state.counters["most draw calls"] = mostDrawCalls;
}
BENCHMARK(CrowdedFightFrameWithoutTheDriver)->Iterations(Frames)->Unit(benchmark::kMillisecond);

/// Reading the picture back makes the driver finish the frame.
void CrowdedFightFrameDrawnAndReadBack(benchmark::State& state) {
    StagedFight fight;
    fight.Crowd();
    fight.Capture();

    for (auto _ : state) {
        fight.Step();
        fight.Capture();
    }
    state.counters["frames"] = benchmark::Counter(Frames, benchmark::Counter::kIsRate);
}
BENCHMARK(CrowdedFightFrameDrawnAndReadBack)->Iterations(Frames)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace vexa
