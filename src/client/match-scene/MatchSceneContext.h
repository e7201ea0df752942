#pragma once

#include "client/match-scene/ICurrentMatch.h"

namespace vexa {

class Camera;
class GroundDesignManager;
class MemoDisplay;
struct DataContext;
struct Toolkit;

/// What the match scene's components are handed. It lives as long as they do.
struct MatchSceneContext {
    Toolkit& Kit;
    DataContext& Data;
    GroundDesignManager& Ground;
    MemoDisplay& Memo;
    ICurrentMatch& Match;
    Camera& GameplayCamera;
};

} // namespace vexa
