#pragma once

#include "client/match-scene/visuals/jumpers/MinionVisual.h"
#include "simulation/entities/minions/RipeBanana.h"

namespace vexa {

/// A banana that goes off with a bang.
class RipeBananaVisual final : public MinionVisual {
public:
    static constexpr JumperLook Look = JumperLook::Minion("banana_ripe");

    RipeBananaVisual(const RipeBanana& minion, VisualSeat seat) : MinionVisual(minion, seat, Look) {
        PlayOn(minion.Exploded, ClipType::Explosion);
    }
};

} // namespace vexa
