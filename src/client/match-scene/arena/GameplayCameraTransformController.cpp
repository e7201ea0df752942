/*
 * Controls the view's size, the rig's height and its rotation. Each setup goes through `Frame`,
 * which stops a running transition before setting new values, since the old tween would otherwise
 * keep overwriting them. The close view can be held for as long as needed, because the match
 * transition begins at that same size.
 */
#include "client/match-scene/arena/GameplayCameraTransformController.h"

#include "platform/engine/render/Camera.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/tween/Tweens.h"

namespace vexa {
namespace {

constexpr float CloseBackgroundScale = 0.6f;

} // namespace

GameplayCameraTransformController::GameplayCameraTransformController(Node& node, Camera& camera, Node& background)
    : Component(node), _camera(camera), _background(background) {
    Disable();
}

void GameplayCameraTransformController::InitializeZoomAnimation() {
    Frame(CamStartSize);
}

void GameplayCameraTransformController::SetSideAndAnimateCamera(const GameReadyArgs& args) {
    Frame(CamStartSize);
    TurnTo(args.PlayerSide);

    // The sign picks the half, so the rig ends 2.5 units from the middle on the player's side.
    // `Frame` has just put it back at 0, where the slide begins.
    const float offset = MaxCameraOffset * static_cast<float>(ToSign(args.PlayerSide));
    const auto zoom = [this](float size) { Zoom(size); };
    _transition = Play(Together(MoveYTo(GetNode(), offset, TransitionDuration, Ease::OutQuad),
                                Animate(CamStartSize, CamSize, TransitionDuration, Ease::InOutExpo, zoom)));
}

void GameplayCameraTransformController::SetPreviewCamera(const GameReadyArgs& args) {
    Frame(PreviewSize);
    TurnTo(args.PlayerSide);
}

void GameplayCameraTransformController::Disable() {
    _transition.Stop();
    _camera.GetNode().SetActive(false);
}

void GameplayCameraTransformController::Frame(float size) {
    _transition.Stop();
    Zoom(size);
    _camera.GetNode().SetActive(true);
    GetNode().SetY(0);
}

void GameplayCameraTransformController::Zoom(float size) {
    _camera.SetSize(size);

    // The canyon is far off and grows less than the field does, which keeps its racing walls in the close view.
    _background.SetScale(std::lerp(CloseBackgroundScale, 1.f, (size - CamStartSize) / (CamSize - CamStartSize)));
}

void GameplayCameraTransformController::TurnTo(GameSide side) {
    GetNode().SetRotation(IsTop(side) ? 180 : 0);
}

} // namespace vexa
