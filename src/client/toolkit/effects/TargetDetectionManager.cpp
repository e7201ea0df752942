/*
 * Keeps one arrow beside the parent, pointing at a node or a fixed position. The arrow is spawned
 * when first needed and reused until Disable. It follows movement only when UpdatePositions is
 * called.
 */
#include "client/toolkit/effects/TargetDetectionManager.h"

#include "client/toolkit/effects/VisualItemSpawner.h"

namespace vexa {

void TargetDetectionManager::TargetDetected(Node* target) {
    if (!target) return Disable();

    _target = target;
    ShowArrow();
}

void TargetDetectionManager::SetTargetPosition(Vec2 position) {
    // Without this, UpdatePositions would replace the given position with the old node's.
    _target = {};
    _targetPosition = position;
    ShowArrow();
}

void TargetDetectionManager::UpdatePositions() {
    if (!_arrowSprite) return;
    // The position is stored, so the arrow keeps its last aim when there is no node.
    if (_target) _targetPosition = _target->WorldPosition();

    const Vec2 toTarget = _targetPosition - _parent.WorldPosition();
    _arrowSprite->GetNode().SetRotation(AngleOf(toTarget)).SetPosition(Normalized(toTarget) * _arrowPositionOffset);
}

void TargetDetectionManager::Disable() {
    _arrowSprite.ForceStop();
    _target = {};
}

void TargetDetectionManager::ShowArrow() {
    if (!_arrowSprite) _arrowSprite = _spawner.Spawn<SpriteEffect>(VisualItemType::SpriteEffect, {}, 0, &_parent);

    _arrowSprite->SetSprite("target_arrow");
    _arrowSprite->SetMixColor(_color);
    _arrowSprite->SetOrderInLayer(1);
    UpdatePositions();
}

} // namespace vexa
