/*
 * Supplies the delay and the blast of a trap, while Hazard handles detection, timing and removal.
 */
#pragma once

#include "simulation/entities/hazards/Hazard.h"

namespace vexa {

/// Bayu's bomb.
class BayuHazard final : public Hazard {
public:
    static constexpr F64 ActivationDuration = F64::Ratio(1, 6);
    static constexpr F64 Bayu_TrapExplosionDamage = F64(100);
    static constexpr F64 Bayu_TrapExplosionDamage_Mod = F64(10);

    explicit BayuHazard(EntitySeat seat) : Hazard(seat, HE::BayuBomb, ActivationDuration) {}

private:
    void GoOff() override {
        Blast(_blastBody, AtLevel(Bayu_TrapExplosionDamage, Bayu_TrapExplosionDamage_Mod));
        Exploded.Raise();
    }

    // The blast reaches as far as the detection, but it also hits crystals, which cannot set the
    // bomb off.
    CastHelperBody _blastBody{*this, Shape::Circle(DetectionRange), Enemies(),
                              EntityLayer::Units | EntityLayer::Crystals};
};

} // namespace vexa
