/*
 * Keeps the latest predicted collision and starts the matching pose and turn shortly before it.
 * UpdatePrediction stores a changed prediction and arms it; Check, polled from
 * JumperVisual::VisualUpdate, fires at most once for each one armed.
 */
#include "client/match-scene/visuals/jumpers/JumpingColliderSkeletonAnimationManager.h"

#include "client/toolkit/helpers/F64Extensions.h"
#include "simulation/SimulationPanels.h"

#include <algorithm>

namespace vexa {
namespace {

constexpr float ShortestTurn = 0.001f;

/// Seconds before the contact.
constexpr float CollisionTypeToThreshold(CollisionType type) {
    return type == CollisionType::Target ? 0.4f : 0.2f;
}

} // namespace

void JumpingColliderSkeletonAnimationManager::Reset(SpineEffect* figure) {
    _preemptiveRotation.Stop();
    _currentPrediction = CollisionPrediction::NoCollision();
    _spineEffect = figure;
}

void JumpingColliderSkeletonAnimationManager::UpdatePrediction() {
    const std::optional<CollisionPrediction> prediction = _entity.TryPredict();
    // Keeping an unchanged prediction leaves _isActivated alone, so a pose that has begun does not
    // start again.
    if (!prediction || prediction->IsSame(_currentPrediction)) return;

    _currentPrediction = *prediction;
    _isActivated = false;
    Check();
}

void JumpingColliderSkeletonAnimationManager::Check() {
    if (_isActivated || !_spineEffect || !_currentPrediction.IsValid()) return;

    const float secondsLeft = ToFloat(_currentPrediction.SecondsUntilCollision(_entity.Panel().TimeElapsed()));
    if (secondsLeft > CollisionTypeToThreshold(_currentPrediction.Type)) return;

    _isActivated = true;
    ForceCompleteRotation();
    const auto pose = _currentPrediction.IsGround() ? AnimaType::Idle : _attackAnimationType;
    _spineEffect->SetAnimation(pose, false, true);
    // The turn lasts exactly as long as the time left. A late check may find none: -0.05 seconds
    // becomes 0.001, which keeps the duration positive.
    _preemptiveRotation = _spineEffect->RotationAnimation(AngleOf(ToVector2(_currentPrediction.FacingDirection)),
                                                          std::max(secondsLeft, ShortestTurn));
}

} // namespace vexa
