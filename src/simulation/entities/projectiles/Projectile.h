#pragma once

#include "simulation/components/DeactivationFlag.h"
#include "simulation/entities/Collider.h"

namespace vexa {

struct ProjectileStats {
    F64 Size{};
    F64 Speed{};
    F64 Damage{};
    F64 Damage_Mod{};
    bool KnocksBack = false;
};

/// A shot that flies straight until it has hit one body or a wall.
class Projectile : public Collider {
protected:
    Projectile(EntitySeat seat, PE kind, const ProjectileStats& stats);

    InteractInfo CollisionInteractInfo(const GameEntity& target) override;

private:
    void ActivateEntity() final;
    void Act() final { UpdateCollider(); }
    void OnCollisionFinished(const CollisionFinishedArgs&) final { _spent.RaiseFlag(); }
    bool CanBeDeactivated() const final { return _spent.IsRaised() && !CollisionManager.IsColliding(); }

    ProjectileStats _stats;
    DeactivationFlag _spent{*this};
};

} // namespace vexa
