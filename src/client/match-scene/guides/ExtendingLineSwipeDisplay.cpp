/*
 * Aims a card as a straight band. Each update carries the drag direction from the nexus to a
 * ground endpoint, draws the rectangle between the two, and colours it by a cast over that same
 * rectangle.
 */
#include "client/match-scene/guides/ExtendingLineSwipeDisplay.h"

#include "client/match-scene/ToFixed.h"
#include "client/match-scene/guides/GuideEffects.h"
#include "client/toolkit/effects/PatternedLineEffect.h"
#include "client/toolkit/helpers/F64Extensions.h"
#include "simulation/physics/PhysicsCalculations.h"

namespace vexa {

ExtendingLineSwipeDisplay::ExtendingLineSwipeDisplay(const ExtendingLineSwipeGuide& guide, GuideEffects& effects)
    : SwipeDisplay(guide.Targets, effects.Side),
      _guide(guide),
      _dottedLine(effects.Spawn<PatternedLineEffect>(VisualItemType::DashedLineEffect)) {
    _dottedLine.InitializeExtendingLineDisplay();
}

void ExtendingLineSwipeDisplay::UpdateDisplay(GameSimulation& simulation, Vec2 inputVector) {
    const F64Vec2 direction = ToFixed(inputVector);
    const F64Vec2 end = PhysicsCalculations::CalculateGroundEndpoint(_nexusPosition, direction);
    _dottedLine.SetRectanglePositions(ToVector2(_nexusPosition), ToVector2(end), ToFloat(_guide.Width));

    // The cast wants a centre, a size and a turn, so the band is restated: from (0, -8) to (0, 8)
    // the centre is (0, 0), the length 16 and the angle a quarter turn.
    const F64Vec2 center = (_nexusPosition + end) * F64::Half;
    const F64Vec2 size(F64Vec2::Distance(_nexusPosition, end), _guide.Width);
    ShowHit(_dottedLine, HasTargetIn(simulation, center, size, F64::Atan2(direction.Y, direction.X)));
}

} // namespace vexa
