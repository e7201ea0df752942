#pragma once

#include "client/toolkit/effects/EffectRef.h"
#include "client/toolkit/effects/SpriteEffect.h"

namespace vexa {

class VisualItemSpawner;

/// The arrow that points from an entity towards its target.
class TargetDetectionManager {
public:
    static constexpr Color Red{0.984f, 0.137f, 0.078f, 1};
    static constexpr Color Blue{1, 1, 1, 1};

    TargetDetectionManager(VisualItemSpawner& spawner, Node& parent, float arrowPositionOffset)
        : _spawner(spawner), _parent(parent), _arrowPositionOffset(arrowPositionOffset) {}

    void SetColorIndex(bool isSameSide) { _color = isSameSide ? Blue : Red; }

    /// Follows `target`; none takes the arrow away.
    void TargetDetected(Node* target);
    void SetTargetPosition(Vec2 position);

    /// The owner calls this every frame.
    void UpdatePositions();
    void Disable();

private:
    void ShowArrow();

    VisualItemSpawner& _spawner;
    Node& _parent;
    float _arrowPositionOffset;
    Color _color = Blue;
    EffectRef<SpriteEffect> _arrowSprite;
    Ref<Node> _target;
    Vec2 _targetPosition;
};

} // namespace vexa
