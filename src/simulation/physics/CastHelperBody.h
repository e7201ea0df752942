#pragma once

#include "simulation/physics/TargetBodyCollection.h"

namespace vexa {

/// A body that only looks: an area around an entity, together with whom it is looking for.
class CastHelperBody : public ContactBody {
public:
    CastHelperBody(GameEntity& owner, const vexa::Shape& shape, EntityFilter canHitBody, EntityLayer targetLayers)
        : ContactBody(owner, shape), CanHitBody(std::move(canHitBody)), TargetLayers(targetLayers) {}

    const EntityFilter CanHitBody;
    const EntityLayer TargetLayers;

    ContactBody* CastFirst() const { return _targetBodies.CastFirst(*this, CanHitBody, TargetLayers); }
    ContactBody* CastClosest() const { return _targetBodies.CastClosest(*this, CanHitBody, TargetLayers); }
    BodyCast CastAll() const { return _targetBodies.CastAll(Position(), Shape(), CanHitBody, TargetLayers); }

    /// Whether a cast would find this body now.
    bool CanCast(const ContactBody& target) const {
        return Intersects(target) && CanHitBody(target.Entity()) && target.IsInTargetCollection() &&
               HasEntityType(TargetLayers, target.Entity().EntityTypeUnion.Type);
    }
};

} // namespace vexa
