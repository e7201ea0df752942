/*
 * Passes a look with a weapon to the shared traveler visual and adds no reactions of its own.
 */
#pragma once

#include "client/match-scene/visuals/jumpers/TravelerVisual.h"
#include "simulation/entities/travelers/YurraTraveler.h"

namespace vexa {

/// Yurra, with her long sword.
class YurraVisual final : public TravelerVisual {
public:
    static constexpr JumperLook Look = JumperLook::Traveler("yurra", WithWeapon);

    YurraVisual(const YurraTraveler& yurra, VisualSeat seat) : TravelerVisual(yurra, seat, Look) {}
};

} // namespace vexa
