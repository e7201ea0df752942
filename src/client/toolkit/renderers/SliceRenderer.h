#pragma once

#include "client/toolkit/renderers/UIPanelRenderer.h"

namespace vexa {

/// A panel of four by four vertices, whose corners keep their size while its middle stretches.
class SliceRenderer : public UIPanelRenderer {
protected:
    static constexpr int GridSize = 4;

    /// One vertex of the grid, in each of the coordinates that the shaders use.
    struct GridPoint {
        /// From 0 to 1 across the panel.
        Vec2 Fraction;
        /// 0 and 1 on the edges, a half all along the middle.
        Vec2 Sdf;
        /// -1 and 1 on the edges.
        Vec2 Rotated;
    };

    using UIPanelRenderer::UIPanelRenderer;

    /// Writes `Uv0` to `Uv2`. The position is set, and `Uv3` holds the shape.
    virtual void FillChannels(Vertex& vertex, const GridPoint& point) const = 0;

    void BuildMesh(Mesh& mesh, const Rect& bounds) override { BuildGrid(mesh, bounds, 0); }

    /// Rows below `firstRow` are left out, and that row is drawn down to the bottom edge.
    void BuildGrid(Mesh& mesh, const Rect& bounds, int firstRow) const;

    /// Where the point lies on the sprite when that covers the panel, magnified by `scale`.
    Vec2 SpriteUv(const GridPoint& point, float scale = 1) const;

    /// Where the point lies on the sprite when that repeats `tilesAcross` times from side to side.
    Vec2 PatternUv(const GridPoint& point, float tilesAcross) const;

    /// The sprite's two corners on its texture.
    Vec4 PatternTile() const;
};

} // namespace vexa
