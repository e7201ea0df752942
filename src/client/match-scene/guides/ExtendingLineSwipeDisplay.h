#pragma once

#include "client/match-scene/guides/SwipeDisplay.h"

namespace vexa {

/// The outline of a beam from the nexus to the edge of the field.
class ExtendingLineSwipeDisplay final : public SwipeDisplay {
public:
    ExtendingLineSwipeDisplay(const ExtendingLineSwipeGuide& guide, GuideEffects& effects);

    void UpdateDisplay(GameSimulation& simulation, Vec2 inputVector) override;

private:
    ExtendingLineSwipeGuide _guide;
    PatternedLineEffect& _dottedLine;
};

} // namespace vexa
