#pragma once

#include "client/match-scene/guides/SwipeGuides.h"
#include "platform/engine/scene/Vec.h"
#include "simulation/entities/GameEntity.h"

#include <memory>

namespace vexa {

class GameSimulation;
class GuideEffects;
class PatternedLineEffect;

/// Draws where a card will go. It only asks the simulation, and is red when the card will hit something.
class SwipeDisplay {
public:
    /// The display must go when its effects are stopped.
    static std::unique_ptr<SwipeDisplay> Create(EIT card, GuideEffects& effects);

    virtual ~SwipeDisplay() = default;

    virtual void UpdateDisplay(GameSimulation& simulation, Vec2 inputVector) = 0;

protected:
    SwipeDisplay(const GuideTargets& targets, GameSide side);

    static void ShowHit(PatternedLineEffect& line, bool willHit);

    /// Whether a target touches the rectangle that has this centre and size and is turned by `angle` radians.
    bool HasTargetIn(GameSimulation& simulation, F64Vec2 center, F64Vec2 size, F64 angle) const;

    const F64Vec2 _nexusPosition;
    const EntityFilter _canHit;
    const EntityLayer _targetLayers;
};

} // namespace vexa
