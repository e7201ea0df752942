#include "tests/client/match-scene/support/HandDriver.h"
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

/// Every card in turn is held ready to launch into the fight. Only the draw calls are of interest.
void CrowdedFightWhileAiming(benchmark::State& state) {
    using enum EIT;
    int mostDrawCalls = 0;
    int card = static_cast<int>(FirstCard);
    for (auto _ : state) {
        std::vector team{t_Yurra, t_Jade, m_BananaTrooper, s_Meteor, t_Bayu, m_PaintSpitter, b_TwinCannon, c_Heal};
        std::ranges::replace(team, EIT(card), t_Yurra);
        team.front() = EIT(card++);

        StagedFight fight(team);
        HandDriver hand(fight, fight.Scene);
        if (!fight.RunUntil([&] { return hand.IsReady(0); }, 30)) return state.SkipWithError("The card is never ready");
        fight.Crowd();
        hand.Aim(0, {-2, 5});
        for (int frame = 0; frame < Frames; ++frame) {
            fight.Step();
            mostDrawCalls = std::max(mostDrawCalls, fight.CountDrawCalls());
        }
    }
    state.counters["most draw calls"] = mostDrawCalls;
}
BENCHMARK(CrowdedFightWhileAiming)->Iterations(static_cast<int>(LastCard))->Unit(benchmark::kMillisecond);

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
