#include "client/match-scene/arena/GameplayCameraTransformController.h"

#include "platform/engine/render/Camera.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/tween/Tweens.h"

namespace vexa {

GameplayCameraTransformController::GameplayCameraTransformController(Node& node, Camera& camera)
    : Component(node), _camera(camera) {
    Disable();
}

void GameplayCameraTransformController::InitializeZoomAnimation() {
    Frame(CamStartSize);
}

void GameplayCameraTransformController::SetSideAndAnimateCamera(const GameReadyArgs& args) {
    Frame(CamStartSize);
    TurnTo(args.PlayerSide);

    const float offset = MaxCameraOffset * static_cast<float>(ToSign(args.PlayerSide));
    const auto zoom = [this](float size) { _camera.SetSize(size); };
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
    _camera.SetSize(size);
    _camera.GetNode().SetActive(true);
    GetNode().SetY(0);
}

void GameplayCameraTransformController::TurnTo(GameSide side) {
    GetNode().SetRotation(IsTop(side) ? 180 : 0);
}

} // namespace vexa
