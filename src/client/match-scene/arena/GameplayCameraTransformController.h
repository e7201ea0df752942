#pragma once

#include "client/match-scene/managers/MatchEvents.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/tween/Tween.h"

namespace vexa {

class Camera;

/// Frames the field so that the player's own side is at the bottom. Its node carries the camera and the scenery, which
/// therefore always fills the view and stays upright.
class GameplayCameraTransformController final : public Component {
public:
    static constexpr float MaxCameraOffset = 2.5f;
    static constexpr float CamStartSize = 6;
    static constexpr float CamSize = 12.2f;
    static constexpr float PreviewSize = 10.2f;
    static constexpr float TransitionDuration = 3;

    GameplayCameraTransformController(Node& node, Camera& camera, Node& background);

    /// Close up on the middle of the field.
    void InitializeZoomAnimation();

    /// Zooms out, and slides towards the player's half to make room for the cards.
    void SetSideAndAnimateCamera(const GameReadyArgs& args);
    void SetPreviewCamera(const GameReadyArgs& args);

    /// The camera rests until it is next set up.
    void Disable();

private:
    void Frame(float size);
    void Zoom(float size);
    void TurnTo(GameSide side);

    Camera& _camera;
    Node& _background;
    Tween _transition;
};

} // namespace vexa
