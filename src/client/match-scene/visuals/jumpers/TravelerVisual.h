#pragma once

#include "client/match-scene/visuals/jumpers/JumperVisual.h"
#include "client/toolkit/effects/TargetDetectionManager.h"
#include "simulation/entities/travelers/Traveler.h"

namespace vexa {

/// A hero: a jumper that shows when it has spotted a target, and points at it.
class TravelerVisual : public JumperVisual {
protected:
    using enum JumperLook::Fights;

    TravelerVisual(const Traveler& traveler, VisualSeat seat, const JumperLook& look);

    void ActivateEntityVisual() override;
    void CleanUpVisuals() override;

    /// Pops an exclamation mark up, this far to the viewer's upper right.
    void Exclaim(float offset) const;

private:
    void VisualUpdate(float seconds) final;
    void OnTargetDetected(const GameEntity* target);

    TargetDetectionManager _targetArrow;
};

} // namespace vexa
