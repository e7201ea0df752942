#pragma once

#include "simulation/physics/CastHelperBody.h"

namespace vexa {

/// Picks the closest target that comes near a traveler, and holds it until it is gone or far away.
class EntityAggroManager {
public:
    EntityAggroManager(GameEntity& owner, F64 detectionRadius, F64 focusRadius, const EntityFilter& canHitBody,
                       EntityLayer targetLayers);

    /// The new target, or null.
    Event<GameEntity*> TargetChanged;

    bool IsTargeting() const { return _targetBody != nullptr; }
    GameEntity* TargetEntity() const { return _targetBody ? &_targetBody->Entity() : nullptr; }

    /// A lost target is replaced no sooner than in the next update.
    void Update();
    void ForgetTarget();

private:
    void SetTarget(ContactBody& body);

    CastHelperBody _detectionBody;
    CastHelperBody _focusBody;
    ContactBody* _targetBody = nullptr;
    Subscription _entityDeactivated;
};

} // namespace vexa
