#pragma once

#include "client/match-scene/visuals/jumpers/JumperVisual.h"
#include "simulation/entities/minions/Minion.h"

namespace vexa {

/// A small jumper, of which there are many.
class MinionVisual : public JumperVisual {
protected:
    MinionVisual(const Minion& minion, VisualSeat seat, const JumperLook& look)
        : JumperVisual(minion, seat, look, {.Volume = 0.5f, .DeathVolume = 0.2f, .EffectScale = 0.6f}) {}
};

} // namespace vexa
