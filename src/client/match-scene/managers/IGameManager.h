#pragma once

#include "client/match-scene/managers/BufferedAction.h"
#include "client/match-scene/managers/MatchEvents.h"
#include "simulation/GameInput.h"

namespace vexa {

/// Owns one match of one kind, and is all that the scene sees of it.
class IGameManager {
public:
    virtual ~IGameManager() = default;

    BufferedAction<GameReadyArgs> GameReady;
    BufferedAction<GameStartedArgs> GameStarted;

    /// Raised in the middle of a tick: a handler must not destroy the manager.
    BufferedAction<GameEndedArgs> GameEnded;

    /// The side that is shown at the bottom.
    virtual GameSide PlayerSide() const = 0;

    /// One fixed step.
    virtual void Update() = 0;

    virtual void VisualsAreReady() {}
    virtual void ProcessInput(GameInput) {}

    /// The scene is shutting the match down.
    virtual void CleanUp() {}
};

/// A match that can be held still, for looking at it in development.
class IPausableManager {
public:
    virtual ~IPausableManager() = default;

    virtual bool IsPaused() const = 0;
    virtual void SetPauseState(bool state) = 0;
};

} // namespace vexa
