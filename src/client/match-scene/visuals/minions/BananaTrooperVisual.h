/*
 * Supplies just the skin; Minion() sets scale 1 and kicks, and MinionVisual and JumperVisual do
 * the rest.
 */
#pragma once

#include "client/match-scene/visuals/jumpers/MinionVisual.h"
#include "simulation/entities/minions/BananaTrooper.h"

namespace vexa {

/// A banana in a helmet.
class BananaTrooperVisual final : public MinionVisual {
public:
    static constexpr JumperLook Look = JumperLook::Minion("banana_trooper");

    BananaTrooperVisual(const BananaTrooper& minion, VisualSeat seat) : MinionVisual(minion, seat, Look) {}
};

} // namespace vexa
