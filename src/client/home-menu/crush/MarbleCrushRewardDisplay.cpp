/*
 * Shows one prize on a purple tile, which pops and flashes white whenever it is filled. The same
 * tile can be filled again at any time.
 */
#include "client/home-menu/crush/MarbleCrushRewardDisplay.h"

#include "client/toolkit/layout/UiKit.h"
#include "platform/engine/tween/Tweens.h"

namespace vexa {
namespace {

constexpr float PunchDuration = 0.25f;

} // namespace

MarbleCrushRewardDisplay::MarbleCrushRewardDisplay(Node& node, const Toolkit& kit)
    : Component(node),
      _kit(kit),
      _patternRenderer(UiKit(kit).PatternPanel(node, "Tile", Place::Fill(), GlobalColorIndex::Purple)),
      _slot(ContentSlot::Build(node, kit, Place::Center({0, 46}, {104, 104}), Place::Center({0, -50}, {130, 84}),
                               TextStyles::Small.Fitted(TextFit::Wrap))) {}

void MarbleCrushRewardDisplay::SetDisplay(const Content& content) {
    // A pop that is cut short may leave the tile at an odd size, so the scale is put back before
    // the next one. In front, the swollen tile covers its neighbours.
    GetNode().SetActive(true).SetScale(1).BringToFront();
    ContentDisplayHelper::DisplayContent(_kit, content, _slot);

    // Runs from 1, all white, down to 0.
    const auto flash = [this](float tint) { _patternRenderer.SetWhiteTint(tint); };
    _animation.Replace(
        Play(Together(PunchScale(GetNode(), {.Strength = {1, 1}, .Duration = PunchDuration, .Frequency = 1}),
                      Animate(1, 0, PunchDuration, {}, flash))));
}

} // namespace vexa
