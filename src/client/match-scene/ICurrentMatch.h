#pragma once

#include "platform/engine/scene/Vec.h"
#include "simulation/GameInput.h"
#include "simulation/GameSide.h"

#include <optional>

namespace vexa {

class GameSimulation;

/// All that visuals, input and overlays may ask of the match on screen, whatever its kind.
class ICurrentMatch {
public:
    virtual ~ICurrentMatch() = default;

    // Between matches these two give nothing and log a warning.
    virtual GameSimulation* TryGetSimulation() const = 0;
    virtual std::optional<GameSide> TryGetPlayerSide() const = 0;

    /// `BOTTOM` between matches.
    virtual GameSide GetPlayerSideUnreliable() const = 0;

    /// The intro is over; a local match starts now.
    virtual void FlagVisualsAsReady() = 0;

    /// The only way in for the player's moves. A tap has no use for amplitude and direction.
    virtual void ProcessPlayerInput(GameInputType gameInputType, int memberIndex, float amplitude, Vec2 direction) = 0;

    virtual void ScreenShakeProxy(float magnitude) = 0;
    virtual void BackgroundWallOutJumpProxy(int magnitude) = 0;
};

} // namespace vexa
