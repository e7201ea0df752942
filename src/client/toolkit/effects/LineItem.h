#pragma once

#include "client/toolkit/effects/VisualItem.h"
#include "platform/engine/render/LineRenderer.h"

namespace vexa {

/// What the effects that draw a line have in common. Points are in the effect's own space.
class LineItem : public VisualItem {
public:
    static constexpr int CirclePoints = 20;

    void SetStartEndPositions(Vec2 start, Vec2 end) { _line.Points() = {start, end}; }
    void SetCirclePosition(Vec2 position, float radius) { SetPolygon(position, radius, CirclePoints, 0); }

    const LineRenderer& GetRenderer() const { return _line; }

protected:
    LineItem(Node& node, const EffectTemplate& look, std::string_view shader);

    void CleanUp() override;

    void SetShape(float width, bool isClosed);
    void SetPolygon(Vec2 center, float radius, int corners, float firstAngle);

    LineRenderer& _line;
};

} // namespace vexa
