#include "client/toolkit/renderers/GaugeRenderer.h"

#include <algorithm>

namespace vexa {
namespace {

constexpr float BaseSemiCircleWidth = 30;
constexpr float BaseOutlineWidth = 0.08f;
constexpr float SdfCenter = 0.5f;

/// How far `x` has come from `from` to `to`, between 0 and 1.
float Progress(float x, float from, float to) {
    return from < to ? std::clamp((x - from) / (to - from), 0.0f, 1.0f) : 0;
}

} // namespace

GaugeRenderer::GaugeRenderer(Node& node, Color color) : UIPanelRenderer(node, "strip-gauge", {}) {
    SetColor(color);
    SetHitTarget(false);
}

void GaugeRenderer::BuildMesh(Mesh& mesh, const Rect& bounds) {
    if (bounds.IsEmpty()) return;

    const float width = bounds.Width();
    const float radius = std::min(bounds.Height(), width) / 2;
    const float outline = _outlineOff ? 0 : BaseOutlineWidth / std::sqrt(radius / BaseSemiCircleWidth);
    const float capStart = std::clamp(_fill * width - radius, 0.0f, width);
    const float capEnd = std::min(_fill, 1.0f) * width;

    // The strip is cut wherever one of the two distance fields, the bar's or the fill's, changes its slope.
    std::array cuts = {0.0f, radius, capStart, capEnd, width - radius, width};
    std::ranges::sort(cuts);

    for (const float x : cuts) {
        const float bar = (Progress(x, 0, radius) + Progress(x, width - radius, width)) / 2;
        const float fill = SdfCenter + Progress(x, capStart, capEnd) / 2;
        for (const float y : {0.0f, 1.0f}) {
            mesh.Vertices.push_back(
                {.Position = bounds.At({x / width, y}), .Uv0 = {bar, y, fill, y}, .Uv1 = {outline, SdfCenter, 0, 0}});
        }
    }
    for (int first = 0; first + 2 < std::ssize(mesh.Vertices); ++first) mesh.AddTriangle(first, first + 1, first + 2);
}

} // namespace vexa
