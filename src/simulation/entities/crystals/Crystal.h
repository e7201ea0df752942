#pragma once

#include "simulation/components/BoostedState.h"
#include "simulation/components/DeactivationFlag.h"
#include "simulation/entities/CollidableEntity.h"
#include "simulation/entities/ITappable.h"

namespace vexa {

/// Bounces about the field until it is struck or tapped. Only when its own side crushes it does it have its effect.
class Crystal : public CollidableEntity, public ITappable {
public:
    static constexpr F64 MinimumCrystalSpeed = F64(2);
    static constexpr F64 MaximumCrystalSpeed = F64(10);
    static constexpr F64 BounceSpeedLoss = F64(1);

    vexa::BoostedState BoostedState;
    /// Once in a life; true when its own side did it.
    Event<bool> Crushed;

    F64 CrushEffectRadius() const { return _effectBody.Shape().A; }
    bool TryTap() final;

protected:
    enum class Affects { Allies, Enemies };

    Crystal(EntitySeat seat, CE kind, F64 effectRadius, Affects affects);

    /// What the crush does to one entity within its radius.
    virtual InteractInfo EffectOn(const GameEntity& target) = 0;

    int BoostFactor() const { return BoostedState.IsBoosted() ? 2 : 1; }
    /// One stack of a buff, or two when boosted.
    InteractInfo BuffInfo(StatusId id, const ModifierEffect& modifier);

private:
    void ActivateEntity() final;
    void OnCollisionStarted(const CollisionStartedArgs&) final { TargetBody.RemoveFromSimulation(); }
    void OnCollisionFinished(const CollisionFinishedArgs& args) final;
    bool CanBeDeactivated() const final { return _crushed.IsRaised() && !CollisionManager.IsColliding(); }
    void Bounce(F64Vec2 direction, F64Vec2 arrivalVelocity);

    CastHelperBody _effectBody;
    DeactivationFlag _crushed{*this};
};

} // namespace vexa
