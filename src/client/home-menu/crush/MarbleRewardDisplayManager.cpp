#include "client/home-menu/crush/MarbleRewardDisplayManager.h"

#include "client/toolkit/layout/UiKit.h"
#include "platform/engine/tween/Tweens.h"

#include <fmt/format.h>

namespace vexa {

namespace {

constexpr int ElementCount = 4;
constexpr Vec2 ElementSize{144, 224};
constexpr float ElementSpacing = 8;
constexpr float PunchDuration = 0.25f;

} // namespace

MarbleCrushRewardDisplay::MarbleCrushRewardDisplay(Node& node, const Toolkit& kit)
    : Component(node),
      _kit(kit),
      _patternRenderer(UiKit(kit).PatternPanel(node, "Tile", Place::Fill(), GlobalColorIndex::Purple)),
      _slot(ContentSlot::Build(node, kit, Place::Center({0, 46}, {104, 104}), Place::Center({0, -50}, {130, 84}),
                               TextStyles::Small.Fitted(TextFit::Wrap))) {}

void MarbleCrushRewardDisplay::SetDisplay(const Content& content) {
    GetNode().SetActive(true).SetScale(1).BringToFront();
    ContentDisplayHelper::DisplayContent(_kit, content, _slot);

    const auto flash = [this](float tint) { _patternRenderer.SetWhiteTint(tint); };
    _animation.Replace(
        Play(Together(PunchScale(GetNode(), {.Strength = {1, 1}, .Duration = PunchDuration, .Frequency = 1}),
                      Animate(1, 0, PunchDuration, {}, flash))));
}

MarbleRewardDisplayManager::MarbleRewardDisplayManager(Node& node, const Toolkit& kit) : Component(node) {
    for (int i = 0; i < ElementCount; ++i) {
        const float x = (ElementSize.x + ElementSpacing) * (i - (ElementCount - 1) / 2.0f);
        _marbleCrushDisplays.push_back(
            &Put<MarbleCrushRewardDisplay>(node, fmt::format("Prize{}", i), Place::Center({x, 0}, ElementSize), kit));
    }
    ResetCrushDisplay();
}

void MarbleRewardDisplayManager::ResetCrushDisplay() {
    _marbleDisplayIndex = 0;
    for (MarbleCrushRewardDisplay* tile : _marbleCrushDisplays) tile->TurnOffVisualState();
}

void MarbleRewardDisplayManager::SetContentReceived(const Content& content) {
    _marbleCrushDisplays[_marbleDisplayIndex]->SetDisplay(content);
    _marbleDisplayIndex = (_marbleDisplayIndex + 1) % _marbleCrushDisplays.size();
}

} // namespace vexa
