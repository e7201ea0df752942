#pragma once

#include "client/match-scene/visuals/jumpers/TravelerVisual.h"
#include "simulation/entities/travelers/BayuTraveler.h"

namespace vexa {

/// Bayu, who clanks whenever a trap is set down.
class BayuVisual final : public TravelerVisual {
public:
    static constexpr JumperLook Look = JumperLook::Traveler("bayu", WithWeapon);

    BayuVisual(const BayuTraveler& bayu, VisualSeat seat) : TravelerVisual(bayu, seat, Look) {
        PlayOn(bayu.PlacedTrap, ClipType::PlaceItem, 0.5f);
    }
};

} // namespace vexa
