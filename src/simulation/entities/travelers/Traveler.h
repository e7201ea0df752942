#pragma once

#include "simulation/components/EntityAggroManager.h"
#include "simulation/entities/Jumper.h"

namespace vexa {

/// What a traveler jumps at.
enum class Detection {
    /// Crystals and the opponent's nexuses.
    Standard,
    /// Crystals and every enemy.
    Hunter,
};

/// A hero: a jumper that aims its jumps at a target when one is near.
class Traveler : public Jumper {
public:
    static constexpr F64 DetectionRadius = F64(4);
    static constexpr F64 FocusRadius = F64(10);
    static constexpr F64 TargetJumpSpeedFactor = F64::Ratio(5, 4);
    static constexpr F64 TrapOffset = F64::Ratio(1, 4);

    EntityAggroManager AggroManager;

protected:
    Traveler(EntitySeat seat, TE kind, const JumperStats& stats, Detection detection = Detection::Standard);

    void Act() override;
    void PostStandingAction() override;
    void DeactivateEntity() override;

    /// Leaves a trap between itself and the wall that it stands on.
    void PlaceTrap(HE kind) const;
};

} // namespace vexa
