#pragma once

#include "client/match-scene/visuals/jumpers/TravelerVisual.h"
#include "simulation/entities/travelers/JadeTraveler.h"

namespace vexa {

/// Jade, whose stock of balls shows on the status bar.
class JadeVisual final : public TravelerVisual {
public:
    static constexpr JumperLook Look = JumperLook::Traveler("jade", WithKicks);

    JadeVisual(const JadeTraveler& jade, VisualSeat seat) : TravelerVisual(jade, seat, Look) {
        StatusBar().AddCounterListener(jade.BallChargeCounter);
        PlayOn(jade.JadeBallKicked, ClipType::Jade_Kick);
    }
};

} // namespace vexa
