#pragma once

#include "simulation/components/CollisionManager.h"
#include "simulation/physics/CastHelperBody.h"

namespace vexa {

/// An entity with a body and health, which a collision holds still and keeps from acting.
class CollidableEntity : public GameEntity {
public:
    /// The body that others hit.
    ContactBody TargetBody;
    vexa::CollisionManager CollisionManager;

protected:
    CollidableEntity(EntitySeat seat, vexa::EntityTypeUnion kind, F64 bodySize);

    InteractInfo GreetingResponse(const InteractInfo& otherInfo) override;
    void ProcessGreeting(InteractInfo& thisInfo, InteractInfo& otherInfo) override;
    void CloseGreeting(const InteractInfo& thisInfo, const InteractInfo& otherInfo) override;
    void UpdateEntity() final;
    /// The dying play out their collisions first.
    bool CanBeDeactivated() const override { return HitPointsIs0OrLess() && !CollisionManager.IsColliding(); }
    void DeactivateEntity() override;

    /// What the kind does in a tick that begins without a collision.
    virtual void Act() {}
    virtual void OnCollisionStarted(const CollisionStartedArgs&) {}
    virtual void OnCollisionFinished(const CollisionFinishedArgs&) {}

    void EnterField(int health);
    /// So that nothing hits it again while its last collision plays out.
    void LeaveFieldIfDead();
};

} // namespace vexa
