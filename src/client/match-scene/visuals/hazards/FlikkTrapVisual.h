#pragma once

#include "client/match-scene/visuals/hazards/TrapVisual.h"
#include "simulation/entities/hazards/FlikkHazard.h"

namespace vexa {

/// Flikk's trick, which goes off without a sound: its cards speak for it.
class FlikkTrapVisual final : public TrapVisual {
public:
    FlikkTrapVisual(const FlikkHazard& trap, VisualSeat seat) : TrapVisual(trap, seat, "Flikk_Trap") {}
};

} // namespace vexa
