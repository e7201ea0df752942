/*
 * Draws the player's current pose as one mesh, scaled so that 100 skeleton units make one world
 * unit.
 */
#include "platform/engine/skeleton/SkeletonRenderer.h"

#include "platform/engine/render/Batcher.h"

namespace vexa {

void SkeletonRenderer::Draw(Batcher& batcher) {
    _mesh.Clear();
    _player.AddTo(_mesh);

    Brush brush = MakeBrush();
    brush.Placement = brush.Placement * Transform2D::From(Vec2(0), 0, Vec2(1 / SkeletonUnitsPerWorldUnit));
    batcher.Add(brush, _mesh);
}

} // namespace vexa
