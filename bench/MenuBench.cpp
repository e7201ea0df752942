#include "tests/journeys/support/GameDriver.h"

#include <benchmark/benchmark.h>

namespace vexa {
namespace {

constexpr int Frames = 120;

/// The screen that `button` opens, at 540x1170. Reading the picture back makes the driver finish the frame.
void MenuFrame(benchmark::State& state, std::string_view button) {
    GameDriver game;
    game.Tap(button);
    game.Run(1);
    game.Capture();

    for (auto _ : state) {
        game.Step();
        game.Capture();
    }
    state.counters["frames"] = benchmark::Counter(Frames, benchmark::Counter::kIsRate);
    state.counters["draw calls"] = game.CountDrawCalls();
}

void InFrames(benchmark::internal::Benchmark* run) {
    run->Iterations(Frames)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK_CAPTURE(MenuFrame, Home, "LowerBar/HomeTab")->Apply(InFrames);
BENCHMARK_CAPTURE(MenuFrame, Team, "LowerBar/TeamTab")->Apply(InFrames);
BENCHMARK_CAPTURE(MenuFrame, Shop, "LowerBar/ShopTab")->Apply(InFrames);
BENCHMARK_CAPTURE(MenuFrame, Marbles, "LowerBar/MarbleTab")->Apply(InFrames);
BENCHMARK_CAPTURE(MenuFrame, Pass, "Home/Pass")->Apply(InFrames);
BENCHMARK_CAPTURE(MenuFrame, Profile, "UpperBar/Player")->Apply(InFrames);

} // namespace
} // namespace vexa
