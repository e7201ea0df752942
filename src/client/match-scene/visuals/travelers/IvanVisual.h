/*
 * Adds one reaction to the shared traveler visual: an activated shockwave plays a slam and spawns
 * its effect on the wall.
 */
#pragma once

#include "client/match-scene/visuals/jumpers/TravelerVisual.h"
#include "simulation/entities/travelers/IvanTraveler.h"

namespace vexa {

/// Ivan, whose landing sends a shockwave along the wall.
class IvanVisual final : public TravelerVisual {
public:
    static constexpr JumperLook Look = JumperLook::Traveler("iven", WithKicks);

    IvanVisual(const IvanTraveler& ivan, VisualSeat seat) : TravelerVisual(ivan, seat, Look) {
        Listen(ivan.ShockwaveActivated, [this] {
            PlaySound(ClipType::Ivan_Slam);
            // The position is read as the event fires, so the wave starts from where he is then.
            SpawnOnWall(VisualItemType::GroundShockwave, SimulationPosition());
        });
    }
};

} // namespace vexa
