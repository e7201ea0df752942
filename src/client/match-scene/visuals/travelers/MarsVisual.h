#pragma once

#include "client/match-scene/visuals/jumpers/TravelerVisual.h"
#include "simulation/entities/travelers/MarsTraveler.h"

namespace vexa {

/// Mars, whose boosts show on the status bar.
class MarsVisual final : public TravelerVisual {
public:
    static constexpr JumperLook Look = JumperLook::Traveler("mars", WithKicks);

    MarsVisual(const MarsTraveler& mars, VisualSeat seat) : TravelerVisual(mars, seat, Look) {}
};

} // namespace vexa
