#include "client/toolkit/layout/UiKit.h"
#include "platform/engine/text/FontLibrary.h"
#include "tests/client/toolkit/support/ToolkitDriver.h"

#include <benchmark/benchmark.h>

namespace vexa {
namespace {

/// A busy menu: a pop-up full of offers, each a panel with an icon, a title and a button.
void BuildMenu(ToolkitDriver& driver) {
    const UiKit ui(driver.Kit);
    Node& screen = ui.Screen(driver.Root(), "Screen").GetNode();
    Node& shop = ui.PopUp(screen, "Shop", Place::Center({}, {600, 1100}), "Daily Deals").Root;

    for (int i = 0; i < 12; ++i) {
        const Place place = Place::Inside(Anchor::LeftTop, {20 + i % 3 * 190, -70 - i / 3 * 250}, {180, 240});
        Node& offer = ui.Panel(shop, "Offer", place, GlobalColorIndex::Yellow).GetNode();
        ui.Text(offer, "Title", Place::Center({0, 85}, {160, 30}), "250 Coins");
        ui.Icon(offer, "Icon", Place::Center({0, 15}, {100, 100}), "marble_0");
        ui.IconButton(offer, "Buy", Place::Center({0, -70}, {150, 64}), "gem", "80", GlobalColorIndex::Green);
    }
}

void MenuFrameWithoutTheDriver(benchmark::State& state) {
    ToolkitDriver driver;
    BuildMenu(driver);
    state.counters["draw calls"] = driver.CountDrawCalls();
    for (auto _ : state) {
        driver.Step();
        driver.CountDrawCalls();
    }
}
BENCHMARK(MenuFrameWithoutTheDriver)->Unit(benchmark::kMicrosecond);

void MenuFrameDrawnAndReadBack(benchmark::State& state) {
    ToolkitDriver driver;
    BuildMenu(driver);
    driver.Capture();
    for (auto _ : state) driver.Capture();
}
BENCHMARK(MenuFrameDrawnAndReadBack)->Unit(benchmark::kMillisecond)->UseRealTime();

void FirstUseOfAnAlphabet(benchmark::State& state) {
    SceneDriver driver;
    Font& font = driver.GetEngine().Fonts().GetFont(FontWeight::Black);
    std::vector<ShapedGlyph> glyphs;
    font.Shape("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", glyphs);

    for (auto _ : state) {
        for (const ShapedGlyph& glyph : glyphs) benchmark::DoNotOptimize(font.RenderField(glyph.Id));
    }
}
BENCHMARK(FirstUseOfAnAlphabet)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vexa
