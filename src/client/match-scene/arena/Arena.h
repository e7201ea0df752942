#pragma once

#include "client/match-scene/arena/BackgroundWallManager.h"
#include "client/match-scene/arena/GameplayCameraTransformController.h"
#include "client/match-scene/arena/PreviewRenderTextureManager.h"
#include "client/match-scene/arena/ScreenShakeManager.h"
#include "client/match-scene/arena/SideWallManager.h"

namespace vexa {

struct Toolkit;

/// The canyon, and the camera that looks into it. All of it starts switched off.
struct Arena {
    Arena(Node& parent, Toolkit& kit);

    void Disable();

    /// Carries everything else.
    Node& Rig;
    Camera& GameplayCamera;
    ScreenShakeManager& ScreenShake;
    BackgroundWallManager& BackgroundWalls;
    SideWallManager& SideWalls;
    GameplayCameraTransformController& CameraController;
    PreviewRenderTextureManager PreviewTexture;
};

} // namespace vexa
