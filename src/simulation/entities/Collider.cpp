/*
 * Gives an entity a second, attacking body besides the one that others hit. The cast, the
 * prediction and the strike-back test share that body's target layers and the CanInteractWith
 * rule.
 */
#include "simulation/entities/Collider.h"

namespace vexa {

Collider::Collider(EntitySeat seat, vexa::EntityTypeUnion kind, F64 bodySize, F64 attackSize,
                   EntityLayer collisionLayer)
    : CollidableEntity(seat, kind, bodySize),
      _colliderBody(
          *this, Shape::Circle(attackSize), [this](const GameEntity& other) { return CanInteractWith(other); },
          collisionLayer) {}

std::optional<CollisionPrediction> Collider::TryPredict() const {
    if (!IsActive()) return std::nullopt;
    // Passes the same filter and layers that the cast body holds, so a forecast follows the rules
    // of a real ram.
    return Panel().TargetBodies().Predict(_colliderBody, CanCollide(), _colliderBody.CanHitBody,
                                          _colliderBody.TargetLayers);
}

void Collider::UpdateCollider() {
    if (!CanCollide()) return;
    if (const ContactBody* body = _colliderBody.CastClosest()) {
        FacilitateInteraction(body->Entity(), CollisionInteractInfo(body->Entity()));
    }
}

// Needs a non-null Entity in the attack. ReciprocationTarget may be null, which means no strike
// back, and is tested before it is dereferenced.
bool Collider::CanStrikeBackAt(const InteractInfo& attack) const {
    const GameEntity& attacker = *attack.Entity;
    return CanCollide() && CanInteractWith(attacker) &&
           HasEntityType(_colliderBody.TargetLayers, attacker.EntityTypeUnion.Type) && attack.ReciprocationTarget &&
           _colliderBody.Intersects(*attack.ReciprocationTarget);
}

} // namespace vexa
