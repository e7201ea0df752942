#pragma once

#include "simulation/entities/GameEntity.h"
#include "simulation/physics/EntityLayer.h"
#include "simulation/physics/PhysicsCalculations.h"

namespace vexa {

class TargetBodyCollection;

/// A shape that moves with an entity. Others can find it while it is added to the simulation.
class ContactBody {
public:
    ContactBody(GameEntity& owner, const vexa::Shape& shape);
    ContactBody(const ContactBody&) = delete;
    ContactBody& operator=(const ContactBody&) = delete;

    GameEntity& Entity() const { return _owner; }
    const vexa::Shape& Shape() const { return _shape; }
    F64Vec2 Position() const { return _owner.Position() + _localPosition; }
    bool IsInTargetCollection() const { return _isInTargetCollection; }

    bool Intersects(const ContactBody& other) const {
        return PhysicsCalculations::Intersects(Position(), _shape, other.Position(), other._shape);
    }

    void AddToSimulation();
    /// False when it was not there.
    bool RemoveFromSimulation();

    void SetLocalPosition(F64Vec2 offset) { _localPosition = offset; }
    void SetWorldPosition(F64Vec2 position) { _localPosition = position - _owner.Position(); }
    void OverrideShape(const vexa::Shape& shape) { _shape = shape; }

protected:
    TargetBodyCollection& _targetBodies;

private:
    GameEntity& _owner;
    F64Vec2 _localPosition{};
    vexa::Shape _shape;
    bool _isInTargetCollection = false;
};

} // namespace vexa
