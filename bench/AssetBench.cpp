#include "client/toolkit/AssetInitializer.h"
#include "client/toolkit/Toolkit.h"
#include "platform/engine/scene/Engine.h"

#include <benchmark/benchmark.h>

namespace vexa {
namespace {

/// A new engine, and everything that start-up loads into it.
void StartUpAssets(benchmark::State& state) {
    const ManualClock clock;
    for ([[maybe_unused]] auto iteration : state) {
        Engine engine(clock, {.IsOffscreen = true});
        SettingsStore settings;
        Toolkit toolkit(engine, settings);
        Task<> loading = AssetInitializer::Initialize(toolkit);
        while (!loading.IsDone()) engine.Step();
        loading.Result();
    }
}
BENCHMARK(StartUpAssets)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vexa
