/*
 * Adds a burst of wind and its sound to the shared traveler visual.
 */
#pragma once

#include "client/match-scene/visuals/jumpers/TravelerVisual.h"
#include "simulation/entities/travelers/ArosTraveler.h"

namespace vexa {

/// Aros, who lands in a burst of wind.
class ArosVisual final : public TravelerVisual {
public:
    static constexpr JumperLook Look = JumperLook::Traveler("aros", WithKicks);

    ArosVisual(const ArosTraveler& aros, VisualSeat seat) : TravelerVisual(aros, seat, Look) {
        Listen(aros.Transform.TouchedGround, [this] {
            // The position is read when the event fires, not when the handler is set up, so the
            // burst appears where he lands.
            SpawnAt(VisualItemType::ArosLandWindBurst, SimulationPosition());
            PlaySound(ClipType::Aros_Wind_Blast);
        });
    }
};

} // namespace vexa
