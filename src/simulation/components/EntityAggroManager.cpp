/*
 * Keeps an entity's current target. Without one, the detection body looks for the closest
 * candidate; after that only the focus body decides whether the target is kept, even if another
 * comes closer.
 */
#include "simulation/components/EntityAggroManager.h"

#include "simulation/entities/EntityManager.h"

namespace vexa {

EntityAggroManager::EntityAggroManager(GameEntity& owner, F64 detectionRadius, F64 focusRadius,
                                       const EntityFilter& canHitBody, EntityLayer targetLayers)
    : _detectionBody(owner, Shape::Circle(detectionRadius), canHitBody, targetLayers),
      _focusBody(owner, Shape::Circle(focusRadius), canHitBody, targetLayers) {
    // Drops a target that is deactivated, so that the pointer does not outlast its life.
    _entityDeactivated = owner.Panel().EntityManager().EntityDeactivated.Subscribe([this](const GameEntity& gone) {
        if (&gone == TargetEntity()) ForgetTarget();
    });
}

void EntityAggroManager::Update() {
    if (_targetBody) {
        // A lost target is not replaced until the next update.
        if (!_focusBody.CanCast(*_targetBody)) ForgetTarget();
    } else if (ContactBody* closest = _detectionBody.CastClosest()) {
        SetTarget(*closest);
    }
}

void EntityAggroManager::ForgetTarget() {
    _targetBody = nullptr;
    TargetChanged.Raise(nullptr);
}

void EntityAggroManager::SetTarget(ContactBody& body) {
    _targetBody = &body;
    TargetChanged.Raise(&body.Entity());
}

} // namespace vexa
