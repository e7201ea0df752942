/*
 * Aims a card that sweeps a fan from the nexus. The outline is drawn from the strip length and the
 * arc, while the hit test covers the fan with turned rectangles, one cast per strip, and stops at
 * the first that finds a target.
 */
#include "client/match-scene/guides/SectorSwipeDisplay.h"

#include "client/match-scene/ToFixed.h"
#include "client/match-scene/guides/GuideEffects.h"
#include "client/toolkit/effects/PatternedLineEffect.h"
#include "client/toolkit/helpers/F64Extensions.h"

namespace vexa {

SectorSwipeDisplay::SectorSwipeDisplay(const SectorSwipeGuide& guide, GuideEffects& effects)
    : SwipeDisplay(guide.Targets, effects.Side),
      _guide(guide),
      _dottedLine(effects.Spawn<PatternedLineEffect>(VisualItemType::DashedLineEffect)) {
    _dottedLine.InitializeSectorDisplay();
}

void SectorSwipeDisplay::UpdateDisplay(GameSimulation& simulation, Vec2 inputVector) {
    _dottedLine.SetSectorPositions(ToVector2(_nexusPosition), inputVector, ToFloat(_guide.StripLength),
                                   ToFloat(_guide.ArcLength));
    ShowHit(_dottedLine, WillHitEnemy(simulation, ToFixed(inputVector)));
}

// There is a strip on both edges of the arc, so one more than there are steps.
bool SectorSwipeDisplay::WillHitEnemy(GameSimulation& simulation, F64Vec2 direction) const {
    // The arc is centred on the aim: for an angle of 1.5, an arc of 1.2 and 4 steps, the strips
    // lie at 0.9, 1.2, 1.5, 1.8 and 2.1 radians.
    const F64 firstAngle = F64Vec2::UnsignedAngleFromRight(direction) - _guide.ArcLength / 2;
    const F64 step = _guide.ArcLength / _guide.StripCount;

    for (int strip = 0; strip <= _guide.StripCount; ++strip) {
        const F64 angle = firstAngle + step * strip;
        // Half a strip length out, so that the strip starts at the nexus and ends a full
        // StripLength away.
        const F64Vec2 center = _nexusPosition + F64Vec2::FromAngleToVector(angle) * (_guide.StripLength / 2);
        if (HasTargetIn(simulation, center, {_guide.StripLength, _guide.StripHeight}, angle)) return true;
    }
    return false;
}

} // namespace vexa
