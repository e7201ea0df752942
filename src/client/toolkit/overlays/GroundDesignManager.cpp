/*
 * Owns two bands of ground and animates their heights between rest, above the screen and below it.
 * The moves share one routine and differ in lift, easing and which band starts first. Positions
 * can also be set at once, without an animation.
 */
#include "client/toolkit/overlays/GroundDesignManager.h"

#include "client/toolkit/helpers/SD.h"
#include "client/toolkit/layout/CanvasOrder.h"
#include "platform/engine/assets/AssetLoader.h"
#include "platform/engine/canvas/Canvas.h"
#include "platform/engine/canvas/Place.h"

namespace vexa {
namespace {

constexpr float Duration = 0.5f;
/// By how much the leading band is ahead.
constexpr float Lead = 0.1f;
constexpr float OutOfSight = -500;

GroundDesignRenderer& AddBand(Node& parent, const char* picture) {
    return Put<GroundDesignRenderer>(parent, picture, Place::Fill(), parent.GetEngine().Assets().LoadPicture(picture));
}

Animation RaiseTo(GroundDesignRenderer& band, float height, Ease ease) {
    // Both lambdas hold the band by reference, so it must outlive the animation.
    return ValueTo([&band] { return band.GetHeight(); }, height, Duration, ease,
                   [&band](float value) { band.SetHeight(value); });
}

} // namespace

// The members are initialised in the order of their declaration, so the back band is added first
// and the front one after it. A new band has a height of 0, hence the idle position at the end.
GroundDesignManager::GroundDesignManager(Node& node)
    : Component(node), _backGround(AddBand(node, "ground_back")), _frontGround(AddBand(node, "ground_front")) {
    node.Add<Canvas>(CanvasOrder::Ground);
    SetIdlePosition();
}

Tween GroundDesignManager::MoveUpwardOffScreen(Animation onComplete) {
    // Here the back band leads; in the other two moves the front one does.
    return Move(SD(GetEngine()).ScreenUiHeight, Ease::InBack, Lead, 0, std::move(onComplete));
}

Tween GroundDesignManager::MoveToIdlePosition(Animation onComplete) {
    return Move(0, Ease::OutBack, 0, Lead, std::move(onComplete));
}

Tween GroundDesignManager::MoveDownwardOffScreen(Animation onComplete) {
    return Move(OutOfSight, Ease::InBack, 0, Lead, std::move(onComplete));
}

// The lift is added to each band's own height of rest, which keeps their distance: a lift of -500
// sends the front to -385 and the back to -225. With one band 0.1 seconds late, `onComplete`
// follows after 0.6 seconds.
Tween GroundDesignManager::Move(float lift, Ease ease, float frontDelay, float backDelay, Animation onComplete) {
    return Play(Together(At(frontDelay, RaiseTo(_frontGround, FrontBaseHeight + lift, ease)),
                         At(backDelay, RaiseTo(_backGround, BackBaseHeight + lift, ease)))
                    .Then(std::move(onComplete)));
}

void GroundDesignManager::SetTopPosition() {
    const float lift = SD(GetEngine()).ScreenUiHeight;
    SetPosition(FrontBaseHeight + lift, BackBaseHeight + lift);
}

void GroundDesignManager::SetPosition(float frontHeight, float backHeight) {
    _frontGround.SetHeight(frontHeight);
    _backGround.SetHeight(backHeight);
}

// Disables only the renderers; the heights stay as they are.
void GroundDesignManager::TurnOff() {
    _frontGround.SetEnabled(false);
    _backGround.SetEnabled(false);
}

} // namespace vexa
