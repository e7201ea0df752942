#pragma once

#include "client/match-scene/visuals/jumpers/TravelerVisual.h"
#include "simulation/entities/travelers/FionaTraveler.h"

namespace vexa {

/// Fiona, whose cakes have a visual of their own.
class FionaVisual final : public TravelerVisual {
public:
    static constexpr JumperLook Look = JumperLook::Traveler("fiona", WithWeapon);

    FionaVisual(const FionaTraveler& fiona, VisualSeat seat) : TravelerVisual(fiona, seat, Look) {}
};

} // namespace vexa
