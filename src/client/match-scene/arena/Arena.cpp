/*
 * Assembles scenery and camera below one rig node, so that sliding or turning the rig carries them
 * together, while a shake moves only the camera's own node inside it. `Disable` rests the walls,
 * the shake and the camera but leaves the nodes built for the next use. It does not detach a
 * preview texture, which has its own `Disable`.
 */
#include "client/match-scene/arena/Arena.h"

#include "client/toolkit/Toolkit.h"
#include "client/toolkit/bloom/MainCameraBloomAddon.h"
#include "client/toolkit/layout/Styles.h"
#include "platform/engine/render/Camera.h"

namespace vexa {
namespace {

/// Seen only beyond the side walls, on a very wide screen.
constexpr Color Night = Colors::Ink;

Camera& AddCamera(Node& rig, Toolkit& kit) {
    Camera& camera = rig.AddChild("Camera").Add<Camera>();
    camera.SetBackground(Night);
    camera.GetNode().Add<MainCameraBloomAddon>();
    kit.TouchInput.SetGameplayCamera(camera);
    return camera;
}

} // namespace

// Members are built in the order the header declares them, whatever the order here. The camera
// needs `Rig`, and the shake, controller and preview need the camera, so moving those declarations
// would hand out unset references.
Arena::Arena(Node& parent, Toolkit& kit)
    : Rig(parent.AddChild("Arena")),
      GameplayCamera(AddCamera(Rig, kit)),

      ScreenShake(GameplayCamera.GetNode().Add<ScreenShakeManager>()),
      BackgroundWalls(Rig.AddChild("Canyon").Add<BackgroundWallManager>(kit)),
      SideWalls(Rig.AddChild("SideWalls").Add<SideWallManager>()),
      CameraController(Rig.Add<GameplayCameraTransformController>(GameplayCamera, BackgroundWalls.GetNode())),
      PreviewTexture(GameplayCamera) {}

void Arena::Disable() {
    BackgroundWalls.Disable();
    SideWalls.SetState(false);
    ScreenShake.Stop();
    CameraController.Disable();
}

} // namespace vexa
