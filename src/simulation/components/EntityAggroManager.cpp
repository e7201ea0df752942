#include "simulation/components/EntityAggroManager.h"

namespace vexa {

EntityAggroManager::EntityAggroManager(GameEntity& owner, F64 detectionRadius, F64 focusRadius,
                                       const EntityFilter& canHitBody, EntityLayer targetLayers)
    : _detectionBody(owner, Shape::Circle(detectionRadius), canHitBody, targetLayers),
      _focusBody(owner, Shape::Circle(focusRadius), canHitBody, targetLayers) {}

void EntityAggroManager::Update() {
    if (_targetBody) {
        if (!_focusBody.CanCast(*_targetBody)) ForgetTarget();
    } else if (ContactBody* closest = _detectionBody.CastClosest()) {
        SetTarget(*closest);
    }
}

void EntityAggroManager::ForgetTarget() {
    _targetDeactivated.Reset();
    _targetBody = nullptr;
    TargetChanged.Raise(nullptr);
}

void EntityAggroManager::SetTarget(ContactBody& body) {
    _targetBody = &body;
    _targetDeactivated = body.Entity().Deactivated.Subscribe([this](GameEntity&) { ForgetTarget(); });
    TargetChanged.Raise(&body.Entity());
}

} // namespace vexa
