#pragma once

#include "client/match-scene/visuals/PredictiveColliderManager.h"
#include "client/toolkit/effects/SpineEffect.h"
#include "platform/engine/tween/Tween.h"
#include "simulation/entities/GameEntity.h"

namespace vexa {

/// Starts a figure's wind-up or landing pose ahead of the contact that the simulation predicts, and turns it so that
/// it faces the right way just as the bodies meet.
class JumpingColliderSkeletonAnimationManager final : public IPredictiveCollider {
public:
    JumpingColliderSkeletonAnimationManager(const GameEntity& entity, AnimaType attackAnimationType)
        : _entity(entity), _attackAnimationType(attackAnimationType) {}

    /// Starts over, with this figure or with none.
    void Reset(SpineEffect* figure);

    void UpdatePrediction() override;

    /// Starts the pose if it is due.
    void Check();

    void ForceCompleteRotation() { _preemptiveRotation.Complete(); }

private:
    const GameEntity& _entity;
    const AnimaType _attackAnimationType;
    SpineEffect* _spineEffect = nullptr;
    CollisionPrediction _currentPrediction;
    bool _isActivated = false;
    Tween _preemptiveRotation;
};

} // namespace vexa
