/*
 * Turns a rectangle into a grid of vertices and the triangles between them. `BuildGrid` sets each
 * position and the shape, then lets the subclass fill the other channels through `FillChannels`,
 * which can call the helpers below to turn the same grid point into texture coordinates.
 */
#include "client/toolkit/renderers/SliceRenderer.h"

#include "client/toolkit/helpers/SpriteExtensions.h"

namespace vexa {

void SliceRenderer::BuildGrid(Mesh& mesh, const Rect& bounds, int firstRow) const {
    if (bounds.IsEmpty()) return;

    // Capped at half of each side, or opposite corners would overlap: a recommended 30 becomes 20
    // on a panel of 100 by 40.
    const float cornerSize = std::min({GetSDF().RecommendedCornerSize, bounds.Width() / 2, bounds.Height() / 2});
    const Vec2 corner = cornerSize / bounds.Size();
    const GridPoint lines[GridSize] = {{Vec2(0), Vec2(0), Vec2(-1)},
                                       {corner, Vec2(0.5f), corner - 1.f},
                                       {1.f - corner, Vec2(0.5f), 1.f - corner},
                                       {Vec2(1), Vec2(1), Vec2(1)}};

    for (const GridPoint& column : lines) {
        for (int j = firstRow; j < GridSize; ++j) {
            const GridPoint& row = lines[j];
            const GridPoint point{
                {column.Fraction.x, row.Fraction.y}, {column.Sdf.x, row.Sdf.y}, {column.Rotated.x, row.Rotated.y}};

            Vertex vertex{.Position = bounds.At(point.Fraction), .Uv3 = GetSDF().Finish(cornerSize)};
            // Only the position moves. With `firstRow` 1 the point keeps a half in `Sdf.y`, so the
            // shader meets no lower edge here.
            if (j == firstRow) vertex.Position.y = bounds.Min.y;
            FillChannels(vertex, point);
            mesh.Vertices.push_back(vertex);
        }
    }

    const int rows = GridSize - firstRow;
    for (int i = 0; i + 1 < GridSize; ++i) {
        for (int j = 0; j + 1 < rows; ++j) {
            // Vertices lie column by column, so the neighbour in the next column is `rows` further
            // on: with 3 rows, base 3 gives the triangles 3, 4, 7 and 7, 6, 3.
            const int base = i * rows + j;
            mesh.AddTriangle(base, base + 1, base + rows + 1);
            mesh.AddTriangle(base + rows + 1, base + rows, base);
        }
    }
}

Vec2 SliceRenderer::SpriteUv(const GridPoint& point, float scale) const {
    return SpriteExtensions::GetCornerUVs(GetSprite(), GetNode().Size(), scale).At(point.Fraction);
}

Vec2 SliceRenderer::PatternUv(const GridPoint& point, float tilesAcross) const {
    const Sprite* sprite = GetSprite();
    if (!sprite) return point.Fraction * tilesAcross;

    const Vec2 size = GetNode().Size();
    const float longestSide = std::max(sprite->Size.x, sprite->Size.y);
    // Dividing both axes by the width keeps the sprite's proportions: on a panel of 200 by 100, a
    // sprite of 32 by 64 gives (2, 0.5) before its extent on the texture is applied.
    const Vec2 basePatternScale = size / size.x * longestSide / sprite->Size * sprite->Uv.Size();
    return point.Fraction * basePatternScale * tilesAcross;
}

Vec4 SliceRenderer::PatternTile() const {
    const Rect tile = SpriteExtensions::GetInnerUV(GetSprite());
    return {tile.Min, tile.Max};
}

} // namespace vexa
