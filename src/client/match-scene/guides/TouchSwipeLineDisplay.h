/*
 * Draws a swipe from three line effects spawned from one shared source. The constructor gives each
 * effect its shape once, and afterwards a single call moves all three together.
 */
#pragma once

#include "client/match-scene/guides/GuideEffects.h"
#include "client/toolkit/effects/LineEffect.h"

namespace vexa {

/// A thin line from the nexus to the finger, with a circle at each end.
class TouchSwipeLineDisplay {
public:
    static constexpr float CircleRadius = 0.4f;

    explicit TouchSwipeLineDisplay(GuideEffects& effects)
        : _touchSwipeLine(effects.Spawn<LineEffect>(VisualItemType::LineEffect)),
          _startCircle(effects.Spawn<LineEffect>(VisualItemType::LineEffect)),
          _endCircle(effects.Spawn<LineEffect>(VisualItemType::LineEffect)) {
        _touchSwipeLine.InitializeTouchSwipeLine();
        _startCircle.InitializeCircle();
        _endCircle.InitializeCircle();
    }

    void SetPositions(Vec2 start, Vec2 end) {
        _touchSwipeLine.SetStartEndPositions(start, end);
        _startCircle.SetCirclePosition(start, CircleRadius);
        _endCircle.SetCirclePosition(end, CircleRadius);
    }

private:
    // Held by reference only: the effects are owned elsewhere and must stay alive for as long as
    // this object moves them.
    LineEffect& _touchSwipeLine;
    LineEffect& _startCircle;
    LineEffect& _endCircle;
};

} // namespace vexa
