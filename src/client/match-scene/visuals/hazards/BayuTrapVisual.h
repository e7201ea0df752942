#pragma once

#include "client/match-scene/visuals/hazards/TrapVisual.h"
#include "simulation/entities/hazards/BayuHazard.h"

namespace vexa {

/// Bayu's bomb, which gives a warning before its blast.
class BayuTrapVisual final : public TrapVisual {
public:
    BayuTrapVisual(const BayuHazard& trap, VisualSeat seat) : TrapVisual(trap, seat, "Bayu_Trap") {
        PlayOn(trap.TargetDetected, ClipType::TargetFound);
        PlayOn(trap.TargetDetected, ClipType::Charge_Low, 0.25f);
        Listen(trap.Exploded, [this] { Explode(SimulationPosition()); });
    }
};

} // namespace vexa
