#pragma once

#include "client/toolkit/effects/LineItem.h"

namespace vexa {

/// A plain line, a circle, or a ring that spreads and thins away.
class LineEffect final : public LineItem {
public:
    static constexpr Color TouchSwipeWhite{1, 1, 1, 150 / 255.f};

    LineEffect(Node& node, const EffectTemplate& look) : LineItem(node, look, "line") {}

    void InitializeTouchSwipeLine() { InitializeGuide(false); }
    void InitializeCircle() { InitializeGuide(true); }

    /// A ring of `n` sides, which ends the effect when it is gone.
    void PolygonAnimation(int n, Color color, float duration, float lineWidth, float startingScale, float endingScale);

private:
    void InitializeGuide(bool isClosed);
};

} // namespace vexa
