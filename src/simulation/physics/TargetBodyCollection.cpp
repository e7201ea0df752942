/*
 * Keeps pointers to hittable bodies in one list per entity type and answers casts, nearest-body
 * searches and collision predictions over them. A layer mask picks the lists, and the helpers at
 * the top walk them with whatever test the caller supplies. Predictions start from the wall hit
 * and let a target replace it only when that contact is more urgent. The lists hold bare pointers,
 * so a body has to be removed before it is destroyed.
 */
#include "simulation/physics/TargetBodyCollection.h"

#include "core/GameLog.h"

#include <bit>

namespace vexa {
namespace {

/// Compared with squared distances.
constexpr F64 StartingMinimumDistance = F64(400);
constexpr size_t InitialCapacity = 64;

// Bit n of the layer mask stands for list n, and clearing the lowest set bit moves on to the next:
// 0b101 visits list 0, then list 2. The lists are iterated directly, so a callback must not add or
// remove bodies.
template <class Accepts>
ContactBody* First(const TargetBodyLists& lists, EntityLayer layers, Accepts accepts) {
    for (auto bits = static_cast<unsigned>(layers); bits != 0; bits &= bits - 1) {
        for (ContactBody* body : lists[std::countr_zero(bits)]) {
            if (accepts(*body)) return body;
        }
    }
    return nullptr;
}

template <class Visit>
void ForEach(const TargetBodyLists& lists, EntityLayer layers, Visit visit) {
    // The constant false keeps First from stopping before the last body.
    First(lists, layers, [&](ContactBody& body) {
        visit(body);
        return false;
    });
}

template <class Accepts>
ContactBody* Closest(const TargetBodyLists& lists, EntityLayer layers, F64Vec2 position, Accepts accepts) {
    ContactBody* closest = nullptr;
    F64 bound = StartingMinimumDistance;
    ForEach(lists, layers, [&](ContactBody& body) {
        if (!accepts(body)) return;
        const F64 distanceSquared = (position - body.Position()).SqrMagnitude();
        // The strict bound serves both as range limit and as best so far. Squared distances of 25,
        // 9 and 9 select the second body, and one at exactly 400 is refused.
        if (distanceSquared >= bound) return;
        closest = &body;
        bound = distanceSquared;
    });
    return closest;
}

/// Filters have no side effects, so the shape test, which is cheaper and turns most bodies down, goes first.
auto HitBy(const ContactBody& caster, const EntityFilter& canHitEntity) {
    // The caster and the filter are captured by reference, so the result may be used only while
    // both live, as CastFirst and CastClosest do within one call.
    return [&](const ContactBody& body) { return caster.Intersects(body) && canHitEntity(body.Entity()); };
}

auto OnSide(GameSide side) {
    return [side](const ContactBody& body) { return body.Entity().Side() == side; };
}

int SignOrMinus(F64 value) {
    return value > F64(0) ? 1 : -1;
}

} // namespace

TargetBodyCollection::TargetBodyCollection(const ISimulationPanel& panel) : _panel(panel) {
    for (auto& list : _targetBodies) list.reserve(InitialCapacity);
}

void TargetBodyCollection::AddToCollection(EntityType type, ContactBody& body) {
    _targetBodies[static_cast<size_t>(type)].push_back(&body);
}

// The type must be the one given on adding, since only that list is searched. Erasing keeps the
// order of the others, which the oldest-first searches depend on; a body that is not listed
// changes nothing.
void TargetBodyCollection::RemoveFromCollection(EntityType type, ContactBody& body) {
    std::erase(_targetBodies[static_cast<size_t>(type)], &body);
}

ContactBody* TargetBodyCollection::CastFirst(const ContactBody& caster, const EntityFilter& canHitEntity,
                                             EntityLayer layers) const {
    return First(_targetBodies, layers, HitBy(caster, canHitEntity));
}

// Distance is taken between positions, so a body has to overlap the caster and also lie less than
// 20 units from it, centre to centre.
ContactBody* TargetBodyCollection::CastClosest(const ContactBody& caster, const EntityFilter& canHitEntity,
                                               EntityLayer layers) const {
    return Closest(_targetBodies, layers, caster.Position(), HitBy(caster, canHitEntity));
}

BodyCast TargetBodyCollection::CastAll(F64Vec2 position, const Shape& shape, EntityFilter canHitEntity,
                                       EntityLayer layers) const {
    return {_targetBodies, position, shape, std::move(canHitEntity), layers};
}

BodyCast TargetBodyCollection::SampleCircleCast(F64Vec2 position, F64 radius, EntityFilter canHitEntity,
                                                EntityLayer layers) const {
    return CastAll(position, Shape::Circle(radius), std::move(canHitEntity), layers);
}

BodyCast TargetBodyCollection::SampleRotRectCast(F64Vec2 position, F64Vec2 size, F64 angle, EntityFilter canHitEntity,
                                                 EntityLayer layers) const {
    return CastAll(position, Shape::RotRect(size.X, size.Y, angle), std::move(canHitEntity), layers);
}

ContactBody* TargetBodyCollection::FindClosest(F64Vec2 position, GameSide side, EntityLayer layers) const {
    return Closest(_targetBodies, layers, position, OnSide(side));
}

CollisionPrediction TargetBodyCollection::Predict(const ContactBody& colliderBody, bool canCollide,
                                                  const EntityFilter& canHitTarget, EntityLayer layers) const {
    const GameEntity& entity = colliderBody.Entity();
    const TransformBody& transform = entity.Transform;
    if (!transform.IsMoving()) return CollisionPrediction::NoCollision();

    const F64Vec2 velocity = transform.CurrentVelocity();
    const CollisionPrediction wall =
        PredictWall(transform.SecondsUntilLanding(), velocity, transform.MovementInfo().Target);
    if (!canCollide) return wall;

    if (colliderBody.Shape().Type != ShapeType::Circle) GameLog::Warning("AttackerShape is not Circle");
    return PredictContactBefore(wall, {entity.Position(), velocity, colliderBody.Shape().A, &entity}, canHitTarget,
                                layers);
}

CollisionPrediction TargetBodyCollection::SamplePredict(F64Vec2 position, F64Vec2 velocity, F64 transformBodyRadius,
                                                        F64 colliderBodyRadius, const EntityFilter& canHitTarget,
                                                        EntityLayer layers) const {
    // The wall is met with the transform radius and targets with the collider radius, so the two
    // may differ.
    const MovementInfo flight =
        PhysicsCalculations::GroundIntersectionPrediction(position, velocity, transformBodyRadius);
    const CollisionPrediction wall = PredictWall(flight.Duration, velocity, flight.Target);
    return PredictContactBefore(wall, {position, velocity, colliderBodyRadius, nullptr}, canHitTarget, layers);
}

// Facing runs along the wall that is hit: velocity (3, -4) gives (0, -1) for Ground and (1, 0)
// otherwise. A zero component counts as negative, so the facing is never zero.
CollisionPrediction TargetBodyCollection::PredictWall(F64 seconds, F64Vec2 velocity, PredictionTarget wall) const {
    const F64 time = _panel.TimeElapsed() + seconds;
    if (wall == PredictionTarget::Ground) return {CollisionType::Ground, time, {0, SignOrMinus(velocity.Y)}};
    return {CollisionType::Top, time, {SignOrMinus(velocity.X), 0}};
}

CollisionPrediction TargetBodyCollection::PredictContactBefore(CollisionPrediction soonest, const Mover& mover,
                                                               const EntityFilter& canHitTarget,
                                                               EntityLayer layers) const {
    ForEach(_targetBodies, layers, [&](const ContactBody& body) {
        const GameEntity& target = body.Entity();
        if (&target == mover.Entity || !canHitTarget(target)) return;
        if (body.Shape().Type != ShapeType::Circle) GameLog::Warning("TargetShape is not Circle");

        const F64Vec2 velocity = mover.Entity ? target.Transform.CurrentVelocity() : F64Vec2();
        const std::optional<F64> seconds = PhysicsCalculations::CircleIntersectionPrediction(
            mover.Position, mover.Velocity, mover.Radius, target.Position(), velocity, body.Shape().A);
        if (!seconds) return;

        // The vector from mover to target at the moment of contact. A mover at (0, 0) with
        // velocity (2, 0) and radius 1 meets a resting target of radius 1 at (6, 0) after 2
        // seconds, giving (6, 0) - (4, 0) = (2, 0).
        const F64Vec2 facing = (target.Position() + velocity * *seconds) - (mover.Position + mover.Velocity * *seconds);
        const CollisionPrediction contact{CollisionType::Target, _panel.TimeElapsed() + *seconds, facing};
        if (contact.IsMoreUrgentThan(soonest)) soonest = contact;
    });
    return soonest;
}

} // namespace vexa
