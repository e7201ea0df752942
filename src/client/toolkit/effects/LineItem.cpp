/*
 * Holds the renderer that the line effects share, and fills its points with an evenly spaced
 * polygon.
 */
#include "client/toolkit/effects/LineItem.h"

#include "client/toolkit/effects/EffectTemplate.h"

namespace vexa {

LineItem::LineItem(Node& node, const EffectTemplate& look, std::string_view shader)
    : VisualItem(node), _line(look.Place(node.Add<LineRenderer>(shader))) {}

void LineItem::CleanUp() {
    _line.Points().clear();
}

void LineItem::SetShape(float width, bool isClosed) {
    _line.SetWidth(width);
    _line.SetClosed(isClosed);
}

void LineItem::SetPolygon(Vec2 center, float radius, int corners, float firstAngle) {
    // The first corner is not repeated: four corners give 0, 90, 180 and 270 degrees, and only a
    // closed shape joins last to first.
    const float step = 360.f / static_cast<float>(corners);
    _line.Points().clear();
    for (int i = 0; i < corners; ++i) {
        _line.Points().push_back(center + DirectionOf(firstAngle + step * static_cast<float>(i)) * radius);
    }
}

} // namespace vexa
