/*
 * Shows a polygon ring that grows while its line thins to nothing, and sets up the plain white
 * guide line or circle.
 */
#include "client/toolkit/effects/LineEffect.h"

#include "platform/engine/tween/Animation.h"

namespace vexa {
namespace {

constexpr float GuideWidth = 0.075f;
constexpr float PolygonRadius = 0.2f;

} // namespace

void LineEffect::PolygonAnimation(int n, Color color, float duration, float lineWidth, float startingScale,
                                  float endingScale) {
    const auto spread = [=, this](float progress) {
        GetNode().SetScale(std::lerp(startingScale, endingScale, progress));
        SetShape(lineWidth * (1 - progress), true);
    };

    _line.SetColor(color);
    // Half a step of turn: a square starts at 45 degrees, then steps by 90, so its sides lie
    // level.
    SetPolygon({0, 0}, PolygonRadius, n, 180.f / static_cast<float>(n));
    spread(0);
    Play(Animate(0, 1, duration, Ease::OutCubic, spread).Then([this] { ForceStop(); }));
}

void LineEffect::InitializeGuide(bool isClosed) {
    _line.SetColor(TouchSwipeWhite);
    GetNode().SetScale(1);
    SetShape(GuideWidth, isClosed);
}

} // namespace vexa
