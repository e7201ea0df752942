#pragma once

#include "simulation/components/Counter.h"
#include "simulation/components/DeactivationFlag.h"
#include "simulation/entities/CollidableEntity.h"

namespace vexa {

/// A trap. It lies still until an enemy comes near, and goes off a moment later whether the enemy stayed or not.
class Hazard : public CollidableEntity {
public:
    static constexpr F64 Size = F64::Ratio(1, 2);
    static constexpr F64 DetectionRange = F64(2);
    /// Nothing can hit a trap, so one point is all it needs.
    static constexpr int Health = 1;

    /// The seconds until it goes off.
    Event<F64> TargetDetected;
    Event<> Exploded;

protected:
    Hazard(EntitySeat seat, HE kind, F64 activationDuration);

    virtual void GoOff() = 0;

private:
    void ActivateEntity() final;
    void Act() final;
    bool CanBeDeactivated() const final { return _exploded.IsRaised() || CollidableEntity::CanBeDeactivated(); }
    /// The collisions of its blast stay, and blind its next life until they have run out.
    void DeactivateEntity() final { TargetBody.RemoveFromSimulation(); }

    F64 _activationDuration;
    CastHelperBody _detectionBody;
    Counter _explosionCastTime;
    bool _activating = false;
    DeactivationFlag _exploded{*this};
};

} // namespace vexa
