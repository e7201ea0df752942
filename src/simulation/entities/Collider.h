#pragma once

#include "simulation/entities/CollidableEntity.h"

namespace vexa {

/// An entity that rams what it flies into.
class Collider : public CollidableEntity {
public:
    std::optional<CollisionPrediction> TryPredict() const final;

protected:
    Collider(EntitySeat seat, vexa::EntityTypeUnion kind, F64 bodySize, F64 attackSize, EntityLayer collisionLayer);

    virtual bool CanCollide() const { return !CollisionManager.IsColliding(); }
    virtual bool CanInteractWith(const GameEntity& other) const { return IsEnemyOrCrystal(other); }
    /// What a ram does to this target.
    virtual InteractInfo CollisionInteractInfo(const GameEntity& target) = 0;

    /// Rams the closest body in reach.
    void UpdateCollider();
    bool CanStrikeBackAt(const InteractInfo& attack) const;

private:
    CastHelperBody _colliderBody;
};

} // namespace vexa
