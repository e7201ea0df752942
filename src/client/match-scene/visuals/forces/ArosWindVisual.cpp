/*
 * Shows the wind as one scrolling strip that the simulation's events turn and stretch. The strip
 * exists only between activation and cleanup, so both handlers check for it.
 */
#include "client/match-scene/visuals/forces/ArosWindVisual.h"

namespace vexa {
namespace {

/// The size at which the texture fits once.
constexpr Vec2 BaseSize{64.f / 11, 1};

constexpr Vec2 ScrollSpeed{30, 0};

/// A new strip has no length yet.
constexpr float SmallestSize = 0.001f;

} // namespace

ArosWindVisual::ArosWindVisual(const ArosWindForce& wind, VisualSeat seat) : EntityVisual(wind, seat) {
    Listen(wind.RotationSet, [this](F64 radians) {
        if (_textureScroller) _textureScroller->GetNode().SetRotation(ToDegrees(ToFloat(radians)));
    });
    Listen(wind.SizeSet, [this](F64Vec2 size) { OnSizeSet(ToVector2(size)); });
}

void ArosWindVisual::ActivateEntityVisual() {
    _textureScroller = SpawnOnVisual<TextureScroller>(VisualItemType::ArosWindTextureScroll);
    _textureScroller->SetScrollSpeed(ScrollSpeed);
    PlayLoopingSound(ClipType::Aros_Wind_Line, 0.08f);
}

void ArosWindVisual::CleanUpVisuals() {
    EntityVisual::CleanUpVisuals();
    _textureScroller.ForceStop();
}

void ArosWindVisual::OnSizeSet(Vec2 size) const {
    if (!_textureScroller) return;
    _textureScroller->GetNode().SetScale(size);
    // Shrinks the texture scale as the strip grows, so the pattern repeats instead of stretching:
    // at twice the base length it is 0.5. The lower bound keeps a size of zero from being divided
    // by.
    _textureScroller->SetTextureScale(BaseSize / glm::max(size, SmallestSize));
}

} // namespace vexa
