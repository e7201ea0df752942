#pragma once

#include "client/match-scene/guides/OutcomePreviewDisplay.h"
#include "client/match-scene/guides/SwipeDisplay.h"

#include <vector>

namespace vexa {

/// The path of each body of a card, up to the first thing that it meets. A lone body is a group of one.
class MovingCircleBodySwipeDisplay final : public SwipeDisplay {
public:
    MovingCircleBodySwipeDisplay(const MovingCircleBodyCollectionSwipeGuide& guide, GuideEffects& effects);

    void UpdateDisplay(GameSimulation& simulation, Vec2 inputVector) override;

private:
    /// Arrows as wide as the body, between two dashed lines that mark its reach.
    struct Path {
        PatternedLineEffect& CenterLine;
        PatternedLineEffect& LeftLine;
        PatternedLineEffect& RightLine;
        std::unique_ptr<OutcomePreviewDisplay> Outcome;
    };

    void Draw(const Path& path, GameSimulation& simulation, F64Vec2 startPosition, Vec2 inputVector) const;

    MovingCircleBodyCollectionSwipeGuide _guide;
    std::vector<Path> _paths;
};

} // namespace vexa
