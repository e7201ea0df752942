#include "client/toolkit/bloom/MainCameraBloomAddon.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/text/WorldLabel.h"
#include "platform/engine/tween/Tweens.h"
#include "tests/client/toolkit/support/ToolkitDriver.h"
#include "tests/simulation/allocation/AllocationCount.h"

#include <benchmark/benchmark.h>

namespace vexa {
namespace {

class Drifter final : public Component {
public:
    Drifter(Node& node, float heading) : Component(node), _heading(heading) {}

private:
    void OnUpdate() override {
        _heading += 90 * DeltaTime();
        GetNode().SetPosition(GetNode().Position() + DirectionOf(_heading) * DeltaTime()).SetRotation(_heading);
    }

    float _heading;
};

Vec2 AnywhereOnTheField(Dice& dice) {
    return {dice.Between(-5, 5), dice.Between(-10, 10)};
}

/// 500 moving sprites, 50 labels and 200 tweens.
void BuildCrowd(ToolkitDriver& driver) {
    constexpr std::string_view SpriteNames[] = {"Jade_Ball", "Crystal_Red", "fx_star", "Fiona_Cake"};
    Dice& dice = driver.GetEngine().GetDice();
    driver.Root().AddChild("Camera").Add<Camera>(12.2f);

    for (int i = 0; i < 500; ++i) {
        Node& node = driver.Root().AddChild("Sprite").SetPosition(AnywhereOnTheField(dice));
        node.Add<SpriteRenderer>(&driver.Kit.InGameSprites.GetSprite(SpriteNames[i % 4])).SetSortingLayer(i % 3);
        node.Add<Drifter>(dice.Between(0, 360));
        if (i < 200) node.Play(Sequence(ScaleTo(node, 1.3f, 0.4f), ScaleTo(node, 1, 0.3f)).Looped());
    }
    for (int i = 0; i < 50; ++i) {
        Node& node = driver.Root().AddChild("Label").SetPosition(AnywhereOnTheField(dice));
        node.Add<WorldLabel>(std::to_string(1000 + 37 * i), 6.f).SetSortingLayer(3);
    }
}

void CrowdedFrameWithoutTheDriver(benchmark::State& state) {
    ToolkitDriver driver;
    BuildCrowd(driver);
    for (int warmUp = 0; warmUp < 3; ++warmUp) {
        driver.Step();
        state.counters["draw calls"] = driver.CountDrawCalls();
    }

    int64_t allocations = 0;
    for (auto _ : state) {
        const int64_t before = AllocationCount();
        driver.Step();
        driver.CountDrawCalls();
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(CrowdedFrameWithoutTheDriver)->Unit(benchmark::kMicrosecond);

void TimeDrawing(benchmark::State& state, ToolkitDriver& driver) {
    driver.Capture();
    state.counters["draw calls"] = driver.CountDrawCalls();
    for (auto _ : state) driver.Capture();
}

void CrowdedFrameDrawnAndReadBack(benchmark::State& state) {
    ToolkitDriver driver;
    BuildCrowd(driver);
    TimeDrawing(state, driver);
}
BENCHMARK(CrowdedFrameDrawnAndReadBack)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

/// The argument is the `BloomMode`.
void FourExplosionsDrawnAndReadBack(benchmark::State& state) {
    ToolkitDriver driver;
    Node& camera = driver.Root().AddChild("Camera");
    camera.Add<Camera>(12.2f);
    camera.Add<MainCameraBloomAddon>(static_cast<BloomMode>(state.range(0)));
    for (int i = 0; i < 4; ++i) {
        driver.Kit.VisualItemSpawner.SpawnItem(VisualItemType::Explosion,
                                               AnywhereOnTheField(driver.GetEngine().GetDice()));
    }
    driver.Run(0.2);
    TimeDrawing(state, driver);
}
BENCHMARK(FourExplosionsDrawnAndReadBack)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

} // namespace
} // namespace vexa
