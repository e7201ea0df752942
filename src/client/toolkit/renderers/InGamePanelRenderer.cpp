/*
 * Builds a tray whose bottom row of vertices is left out. Its colours reach the shader as one
 * global array rather than in the vertices, so the latest `SetColors` call holds for every such
 * panel, including the call that each constructor makes.
 */
#include "client/toolkit/renderers/InGamePanelRenderer.h"

#include "platform/engine/render/Graphics.h"
#include "platform/engine/scene/Engine.h"

#include <algorithm>

namespace vexa {
namespace {

constexpr std::array Slate = {Color::Hex(0x6e68b8), Color::Hex(0x453f8c), Color::Hex(0x38327a), Color::Hex(0x1b1433)};
constexpr CardSDF Tray{36, 30, 5, 0, 5};

} // namespace

InGamePanelRenderer::InGamePanelRenderer(Node& node) : SliceRenderer(node, "hand-panel", Tray) {
    SetColors(Slate);
}

void InGamePanelRenderer::SetColors(std::span<const Color, ColorCount> panelColors) {
    std::array<Vec4, ColorCount> values;
    std::ranges::transform(panelColors, values.begin(), &Color::ToVec4);
    GetEngine().GetGraphics().SetGlobalArray("PanelColors", values);
}

void InGamePanelRenderer::FillChannels(Vertex& vertex, const GridPoint& point) const {
    vertex.Uv0 = {point.Sdf, point.Fraction};
}

} // namespace vexa
