/*
 * Creates a fixed row of tiles once and fills them from left to right as prizes come in. Resetting
 * empties the row and starts again at the left.
 */
#include "client/home-menu/crush/MarbleRewardDisplayManager.h"

#include "platform/engine/canvas/Place.h"

#include <fmt/format.h>

namespace vexa {
namespace {

constexpr int ElementCount = 4;
constexpr Vec2 ElementSize{144, 224};
constexpr float ElementSpacing = 8;

} // namespace

MarbleRewardDisplayManager::MarbleRewardDisplayManager(Node& node, const Toolkit& kit) : Component(node) {
    for (int i = 0; i < ElementCount; ++i) {
        // Centres the row: the four tiles stand at -228, -76, 76 and 228, and the row is 600 wide.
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
    // After the last tile it goes round, so a fifth prize replaces the first.
    _marbleDisplayIndex = (_marbleDisplayIndex + 1) % _marbleCrushDisplays.size();
}

} // namespace vexa
