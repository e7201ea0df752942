#pragma once

#include "client/match-scene/visuals/jumpers/MinionVisual.h"
#include "simulation/entities/minions/PaintSpitter.h"

namespace vexa {

/// A paint spitter, whose next shot shows on the status bar.
class PaintSpitterVisual final : public MinionVisual {
public:
    static constexpr JumperLook Look = JumperLook::Minion("paint_spitter");

    PaintSpitterVisual(const PaintSpitter& minion, VisualSeat seat) : MinionVisual(minion, seat, Look) {
        StatusBar().AddCounterListener(minion.ShootCooldown);
        PlayOn(minion.PaintBallShot, ClipType::PaintSpitter_Shoot_Paint);
    }
};

} // namespace vexa
