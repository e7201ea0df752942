#pragma once

#include "simulation/components/Counter.h"
#include "simulation/components/HitState.h"
#include "simulation/components/JumpBehaviour.h"
#include "simulation/entities/Collider.h"

namespace vexa {

/// The numbers of a kind that jumps. What grows with the level is a base and an amount per level.
struct JumperStats {
    int Health = 1;
    int Health_Mod = 0;
    F64 CollisionDamage{};
    F64 CollisionDamage_Mod{};
    F64 Speed{};
    F64 StandingDuration{};
    EntityLayer CollisionLayer = EntityLayer::Solids;
};

/// A traveler or a minion: it flies from side wall to side wall, rams once on the way, and stands a while between
/// jumps.
class Jumper : public Collider {
public:
    vexa::HitState HitState;
    vexa::JumpBehaviour JumpBehaviour;
    /// Runs only while it stands; a landing does not restart it.
    Counter StandingCountdown;

protected:
    Jumper(EntitySeat seat, vexa::EntityTypeUnion kind, F64 bodySize, F64 attackSize, const JumperStats& stats);

    InteractInfo GreetingResponse(const InteractInfo& otherInfo) final;
    void ActivateEntity() override;
    void Act() override;
    void OnCollisionStarted(const CollisionStartedArgs& args) override;
    void OnCollisionFinished(const CollisionFinishedArgs& args) override;
    bool CanCollide() const final { return Collider::CanCollide() && IsInFreeFlight(); }
    bool CanInteractWith(const GameEntity& other) const final { return IsInFreeFlight() && IsEnemyOrCrystal(other); }
    InteractInfo CollisionInteractInfo(const GameEntity& target) override;

    /// Read whenever the countdown restarts.
    virtual F64 StandingDuration() const { return _stats.StandingDuration; }
    virtual F64 RamDamage() const {
        return CalculatePower(AtLevel(_stats.CollisionDamage, _stats.CollisionDamage_Mod));
    }
    /// Ends a time of standing, with a jump.
    virtual void PostStandingAction();
    virtual void OnLanded() {}
    virtual void OnTouchedTop(F64Vec2 velocity);

    F64 BaseSpeed() const { return _stats.Speed; }
    void Jump(F64Vec2 direction, F64 baseSpeed, JumpSource source);

private:
    bool IsInFreeFlight() const { return !Transform.IsOnGround() && !HitState.InHitState(); }
    void Rebound(const CollisionFinishedArgs& args);
    void UpdateSpeedIfNeeded(const StatusEffect& effect);

    JumperStats _stats;
    Subscription _globalStatusAdded;
};

} // namespace vexa
