#pragma once

#include "simulation/components/Counter.h"
#include "simulation/entities/CollidableEntity.h"

namespace vexa {

/// A side's stronghold. Whenever it has been hurt it charges briefly and blasts its attackers away.
class Nexus : public CollidableEntity {
public:
    static constexpr F64 ChargingDuration = F64::Ratio(1, 2);
    static constexpr F64 ExplosionRange = F64(3);
    static constexpr F64 ExplosionStunDuration = F64::Ratio(1, 4);

    /// The seconds until the wave.
    Event<F64> ExplosionCharging;
    Event<> ExplosionActivated;

    /// Starts charging unless it is already.
    void TriggerChargeWave();

protected:
    Nexus(EntitySeat seat, NE kind, F64 bodySize);

    void ActivateEntity() override;

    virtual F64 ExplosionDamage() const = 0;
    virtual void Explosion();

private:
    void Act() final;
    void OnCollisionStarted(const CollisionStartedArgs&) final { LeaveFieldIfDead(); }
    void OnCollisionFinished(const CollisionFinishedArgs& args) final;
    void StartCharging();

    CastHelperBody _explosionBody;
    Counter _explosionCastTime;
    bool _charging = false;
};

} // namespace vexa
