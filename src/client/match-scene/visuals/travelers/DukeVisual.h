#pragma once

#include "client/match-scene/visuals/jumpers/TravelerVisual.h"
#include "simulation/entities/travelers/DukeTraveler.h"

namespace vexa {

/// The Duke, who counts the blows that he takes out loud, and then explodes.
class DukeVisual final : public TravelerVisual {
public:
    static constexpr JumperLook Look = JumperLook::Traveler("duke", WithKicks);

    DukeVisual(const DukeTraveler& duke, VisualSeat seat);

private:
    void OnHitCountdownUpdated(int count) const;
};

} // namespace vexa
