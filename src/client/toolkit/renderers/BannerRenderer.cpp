/*
 * Builds the ribbon from four columns of two vertices, which make two mirrored square ends and a
 * middle.
 */
#include "client/toolkit/renderers/BannerRenderer.h"

namespace vexa {

void BannerRenderer::BuildMesh(Mesh& mesh, const Rect& bounds) {
    const float end = bounds.Height();
    const struct {
        // For bounds 300 wide and 60 high, X is 0, 60, 240 and 300; U stays 1 between the inner
        // two.
        float X, U;
    } columns[] = {{bounds.Min.x, 0}, {bounds.Min.x + end, 1}, {bounds.Max.x - end, 1}, {bounds.Max.x, 0}};

    const auto color = static_cast<float>(_colorType);
    for (const auto [x, u] : columns) {
        mesh.Vertices.push_back({.Position = {x, bounds.Min.y}, .Uv0 = {u, 0, color, 0}});
        mesh.Vertices.push_back({.Position = {x, bounds.Max.y}, .Uv0 = {u, 1, color, 0}});
    }
    for (const int base : {0, 2, 4}) {
        mesh.AddTriangle(base, base + 1, base + 3);
        mesh.AddTriangle(base + 3, base + 2, base);
    }
}

} // namespace vexa
