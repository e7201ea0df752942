#pragma once

#include "client/match-scene/guides/SwipeDisplay.h"

namespace vexa {

/// The outline of the fan that a spell sweeps before the nexus.
class SectorSwipeDisplay final : public SwipeDisplay {
public:
    SectorSwipeDisplay(const SectorSwipeGuide& guide, GuideEffects& effects);

    void UpdateDisplay(GameSimulation& simulation, Vec2 inputVector) override;

private:
    bool WillHitEnemy(GameSimulation& simulation, F64Vec2 direction) const;

    SectorSwipeGuide _guide;
    PatternedLineEffect& _dottedLine;
};

} // namespace vexa
