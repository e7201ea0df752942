/*
 * Builds the bar's mesh from its size and maximum, and rebuilds it when either changes. The fills
 * and the colour are only shader values and leave the mesh alone. CleanUp empties both fills and
 * shows the bar, but keeps size and maximum.
 */
#include "client/toolkit/effects/StatusGaugeRenderer.h"

#include "client/toolkit/effects/EffectTemplate.h"

namespace vexa {
namespace {

constexpr float GaugeLengthReference = 2.75f;
constexpr float BarWidthReferenceRatio = 0.015f;
constexpr float HalfBarMod = 50;
constexpr float NarrowestGauge = 0.0001f;

} // namespace

StatusGaugeRenderer::StatusGaugeRenderer(Node& node, const EffectTemplate& look)
    : VisualItem(node), _renderer(look.Place(node.Add<MeshRenderer>("status-gauge"))) {
    UpdateMesh();
}

void StatusGaugeRenderer::SetMaxFill(int maxFill) {
    _maxFill = static_cast<float>(maxFill);
    UpdateMesh();
}

void StatusGaugeRenderer::SetSize(Vec2 size) {
    _size = size;
    UpdateMesh();
}

void StatusGaugeRenderer::CleanUp() {
    SetPrimaryFill(0);
    SetSecondaryFill(0);
    SetState(true);
}

// Two caps, each half of a disc, and between them the disc's middle column, stretched.
void StatusGaugeRenderer::UpdateMesh() {
    // The width is a divisor below, so it must not be 0.
    const float width = std::max(_size.x, NarrowestGauge);
    const float cap = std::min(width, _size.y / 2);
    const struct {
        float X, DiscX;
    } columns[] = {{0, 0}, {cap, 0.5f}, {width - cap, 0.5f}, {width, 1}};

    Mesh& mesh = _renderer.GetMesh();
    mesh.Clear();
    for (const auto& [x, discX] : columns) {
        for (const float y : {0.f, 1.f}) {
            // Centred on the node. The first coordinate runs from 0 to the maximum, the same units
            // as the fills: with a maximum of 300, the middle is at 150.
            mesh.Vertices.push_back(
                {.Position = {x - width / 2, (y - 0.5f) * _size.y}, .Uv0 = {x / width * _maxFill, 0, discX, y}});
        }
    }
    // Each column adds a lower and an upper vertex, so the three quads start at 0, 2 and 4 and
    // share their edges.
    for (const int first : {0, 2, 4}) {
        mesh.AddTriangle(first, first + 1, first + 2);
        mesh.AddTriangle(first + 2, first + 1, first + 3);
    }

    // At a width of 2.75 and a maximum of 100 this is 50 - 1.5 = 48.5; at half that width it is
    // 47.
    _renderer.SetValue("_BarWidth", HalfBarMod - GaugeLengthReference / width * BarWidthReferenceRatio * _maxFill);
    _renderer.SetValue("_OutlineWidth", OutlineWidthByHeight(_size.y));
}

} // namespace vexa
