/*
 * Draws a line as a ribbon built afresh in world space.
 */
#include "platform/engine/render/LineRenderer.h"

#include "platform/engine/render/Batcher.h"

#include <utility>

namespace vexa {

void LineRenderer::Draw(Batcher& batcher) {
    Brush brush = MakeBrush();
    // The points are transformed here, so the brush must not place them again.
    const Transform2D toWorld = std::exchange(brush.Placement, {});

    _ribbon.clear();
    for (const Vec2& point : _points) _ribbon.push_back({toWorld.Apply(point), _width, Color::White()});
    BuildRibbon(_mesh, _ribbon, _isClosed);
    batcher.Add(brush, _mesh);
}

} // namespace vexa
