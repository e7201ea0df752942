#pragma once

#include "simulation/SimulationPanels.h"
#include "simulation/physics/BodyCast.h"
#include "simulation/physics/CollisionPrediction.h"

namespace vexa {

/// The bodies that can be hit in a match, and every question that is asked about them.
///
/// Searches go type by type and, but for `CastAll`, oldest body first; a tie goes to the body met first. A search that
/// finds nothing gives null.
class TargetBodyCollection {
public:
    explicit TargetBodyCollection(const ISimulationPanel& panel);

    void AddToCollection(EntityType type, ContactBody& body);
    void RemoveFromCollection(EntityType type, ContactBody& body);

    ContactBody* CastFirst(const ContactBody& caster, const EntityFilter& canHitEntity, EntityLayer layers) const;
    ContactBody* CastClosest(const ContactBody& caster, const EntityFilter& canHitEntity, EntityLayer layers) const;
    BodyCast CastAll(F64Vec2 position, const Shape& shape, EntityFilter canHitEntity, EntityLayer layers) const;
    BodyCast SampleCircleCast(F64Vec2 position, F64 radius, EntityFilter canHitEntity, EntityLayer layers) const;
    BodyCast SampleRotRectCast(F64Vec2 position, F64Vec2 size, F64 angle, EntityFilter canHitEntity,
                               EntityLayer layers) const;

    /// Looks less than 20 units far.
    ContactBody* FindClosest(F64Vec2 position, GameSide side, EntityLayer layers) const;

    /// What the body's entity will meet if everything keeps its course. A tie goes to the wall.
    CollisionPrediction Predict(const ContactBody& colliderBody, bool canCollide, const EntityFilter& canHitTarget,
                                EntityLayer layers) const;
    /// The same for a launch that is only being aimed, as if every target stood still.
    CollisionPrediction SamplePredict(F64Vec2 position, F64Vec2 velocity, F64 transformBodyRadius,
                                      F64 colliderBodyRadius, const EntityFilter& canHitTarget,
                                      EntityLayer layers) const;

private:
    struct Mover {
        F64Vec2 Position;
        F64Vec2 Velocity;
        F64 Radius;
        /// Null while it is only being aimed.
        const GameEntity* Entity;
    };

    CollisionPrediction PredictWall(F64 seconds, F64Vec2 velocity, PredictionTarget wall) const;
    CollisionPrediction PredictContactBefore(CollisionPrediction soonest, const Mover& mover,
                                             const EntityFilter& canHitTarget, EntityLayer layers) const;

    const ISimulationPanel& _panel;
    TargetBodyLists _targetBodies;
};

} // namespace vexa
