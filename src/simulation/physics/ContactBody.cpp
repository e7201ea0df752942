/*
 * Binds a shape to its owner and enters it in or takes it out of the shared target lists, with a
 * flag that keeps it from being listed twice.
 */
#include "simulation/physics/ContactBody.h"

#include "core/GameLog.h"
#include "simulation/physics/TargetBodyCollection.h"

namespace vexa {

ContactBody::ContactBody(GameEntity& owner, const vexa::Shape& shape)
    : _targetBodies(owner.Panel().TargetBodies()), _owner(owner), _shape(shape) {}

void ContactBody::AddToSimulation() {
    const EntityType type = _owner.EntityTypeUnion.Type;
    if (_isInTargetCollection) {
        GameLog::Error("The body already exists in the collection of type {0}", ToString(type));
        return;
    }
    _targetBodies.AddToCollection(type, *this);
    _isInTargetCollection = true;
}

bool ContactBody::RemoveFromSimulation() {
    if (!_isInTargetCollection) return false;
    // The owner's type must be the same as when the body was added, since it picks the list.
    _targetBodies.RemoveFromCollection(_owner.EntityTypeUnion.Type, *this);
    _isInTargetCollection = false;
    return true;
}

} // namespace vexa
