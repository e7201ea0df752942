/*
 * Puts a tilted star pattern on a canvas of its own, which the menu transition switches on and off
 * and recolours.
 */
#include "client/home-menu/background/BackgroundCanvas.h"

#include "client/home-menu/background/MovingPatternRenderer.h"
#include "client/home-menu/navigation/MenuTransition.h"
#include "client/toolkit/layout/CanvasOrder.h"
#include "platform/engine/assets/AssetLoader.h"
#include "platform/engine/canvas/Canvas.h"
#include "platform/engine/canvas/Place.h"
#include "platform/engine/scene/Engine.h"

namespace vexa {
namespace {

constexpr float TileSize = 230;
constexpr float Tilt = 14;

} // namespace

BackgroundCanvas::BackgroundCanvas(Node& node, const MenuTransition& transition) : Component(node) {
    Canvas& canvas = node.Add<Canvas>(CanvasOrder::Background);
    // Hidden until MenuSwitched first reports true.
    canvas.SetEnabled(false);

    const Sprite& stars = GetEngine().Assets().LoadPicture("pattern_stars");
    // One tile takes 230 units of height, so a node 1840 high gives a scale of 8 repeats. The
    // height is read once, here.
    auto& pattern = Put<MovingPatternRenderer>(node, "Pattern", Place::Fill(), stars, node.Size().y / TileSize, Tilt);

    Listen(transition.MenuSwitched, [&canvas](bool isOn) { canvas.SetEnabled(isOn); });
    Listen(transition.ColorsChanged,
           [&pattern](const BackdropColors& colors) { pattern.SetColors(colors.Background, colors.Foreground); });
}

} // namespace vexa
