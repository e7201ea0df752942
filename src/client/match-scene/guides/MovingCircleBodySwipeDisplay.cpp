/*
 * Draws one flight path per body of a card. The constructor spawns an arrow line, two dashed side
 * lines and an outcome preview for each member. Every update turns the formation towards the drag,
 * predicts each member's collision on its own, and lays its lines and preview along the flight up
 * to that point.
 */
#include "client/match-scene/guides/MovingCircleBodySwipeDisplay.h"

#include "client/match-scene/ToFixed.h"
#include "client/match-scene/guides/GuideEffects.h"
#include "client/toolkit/effects/PatternedLineEffect.h"
#include "client/toolkit/helpers/F64Extensions.h"
#include "simulation/GameSimulation.h"
#include "simulation/entities/forces/MinionProxy.h"
#include "simulation/fixed/F64RotationHelper.h"

namespace vexa {
namespace {

PatternedLineEffect& SpawnSideLine(GuideEffects& effects) {
    auto& line = effects.Spawn<PatternedLineEffect>(VisualItemType::DashedLineEffect);
    line.InitializeCircleBodySwipeDisplaySide();
    return line;
}

} // namespace

MovingCircleBodySwipeDisplay::MovingCircleBodySwipeDisplay(const MovingCircleBodyCollectionSwipeGuide& guide,
                                                           GuideEffects& effects)
    : SwipeDisplay(guide.SingleGuide.Targets, effects.Side), _guide(guide) {
    for (int member = 0; member < guide.Count; ++member) {
        auto& arrows = effects.Spawn<PatternedLineEffect>(VisualItemType::ArrowLineEffect);
        // The line takes a width, hence twice the radius that meets walls; the dashed lines use
        // the contact radius instead.
        arrows.InitializeCircleBodySwipeDisplayCenter(2 * ToFloat(guide.SingleGuide.TransformBodyRadius));
        _paths.push_back({arrows, SpawnSideLine(effects), SpawnSideLine(effects),
                          OutcomePreviewDisplay::Create(guide.SingleGuide.OutcomePreview, effects)});
    }
}

void MovingCircleBodySwipeDisplay::UpdateDisplay(GameSimulation& simulation, Vec2 inputVector) {
    const F64RotationHelper formation(F64Vec2::UnsignedAngleFromRight(ToFixed(inputVector)));
    for (int member = 0; const Path& path : _paths) {
        // With an Offset of zero, as a lone body has, the place scales to nothing and the path
        // starts at the nexus itself.
        const F64Vec2 place = formation.RotatePoint(MinionProxy::MinionPosition(_guide.Count, member++));
        Draw(path, simulation, place * _guide.Offset + _nexusPosition, inputVector);
    }
}

void MovingCircleBodySwipeDisplay::Draw(const Path& path, GameSimulation& simulation, F64Vec2 startPosition,
                                        Vec2 inputVector) const {
    const MovingCircleBodySwipeGuide& body = _guide.SingleGuide;
    const CollisionPrediction prediction = simulation.TargetBodies().SamplePredict(
        startPosition, ToFixed(inputVector), body.TransformBodyRadius, body.ContactBodyRadius, _canHit, _targetLayers);

    const Vec2 start = ToVector2(startPosition);
    // The input vector serves as a velocity: a drag of (0, 2) with 1.5 seconds to the collision
    // gives a flight of (0, 3).
    const Vec2 flight = inputVector * ToFloat(prediction.SecondsUntilCollision(simulation.TimeElapsed()));
    const auto drawLine = [&](PatternedLineEffect& line, Vec2 offset) {
        line.SetStartEndPositions(start + offset, start + flight + offset);
        ShowHit(line, prediction.Type == CollisionType::Target);
    };

    // Half the gap between the side lines, at right angles to the flight: a contact radius of 0.5
    // puts them 1 apart.
    const Vec2 reach = Normalized(Perpendicular(flight)) * ToFloat(body.ContactBodyRadius);
    drawLine(path.CenterLine, {0, 0});
    drawLine(path.LeftLine, -reach);
    drawLine(path.RightLine, reach);
    path.Outcome->UpdateDisplay(start + flight, flight, prediction);
}

} // namespace vexa
