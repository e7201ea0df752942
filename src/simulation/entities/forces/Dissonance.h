#pragma once

#include "simulation/entities/forces/Force.h"

namespace vexa {

/// One sweep over a quarter circle before the nexus, which leaves the enemy's jumpers slow and weak.
class Dissonance final : public Force {
public:
    static constexpr F64 ArcLength = F64::PiHalf;
    /// The steps across the arc; with a strip on both edges there is one strip more.
    static constexpr int StripCount = 8;
    static constexpr F64 StripLength = F64(7);
    static constexpr F64 StripHeight = F64::Ratio(3, 4);
    /// What feels like a stun is a knock-back at this crawling speed.
    static constexpr F64 StunDuration = F64(1);
    static constexpr F64 SpeedNerf = F64::Ratio(1, 2);
    static constexpr F64 PowerNerf = F64::Ratio(1, 2);
    static constexpr F64 NerfDuration = F64(10);
    static constexpr F64 NerfDuration_Mod = F64(1);
    static constexpr int MaxNerfStacks = 2;
    static constexpr EntityLayer DissonanceCollisionLayer = EntityLayer::Jumpers;

    explicit Dissonance(EntitySeat seat) : Force(seat, FE::Dissonance) {}

private:
    void UpdateEntity() override;
    InteractInfo DissonanceHitEffect(const GameEntity& target);

    CastHelperBody _stripBody{*this, {}, Enemies(), DissonanceCollisionLayer};
};

} // namespace vexa
