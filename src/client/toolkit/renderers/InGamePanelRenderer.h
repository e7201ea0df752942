#pragma once

#include "client/toolkit/renderers/SliceRenderer.h"

#include <span>

namespace vexa {

/// The tray of the match's cards, which runs off the bottom of the screen. It starts in slate.
class InGamePanelRenderer final : public SliceRenderer {
public:
    static constexpr size_t ColorCount = 4;

    explicit InGamePanelRenderer(Node& node);

    /// Glare, base, shade and outline, for all such panels at once.
    void SetColors(std::span<const Color, ColorCount> panelColors);

private:
    void BuildMesh(Mesh& mesh, const Rect& bounds) override { BuildGrid(mesh, bounds, 1); }
    void FillChannels(Vertex& vertex, const GridPoint& point) const override;
};

} // namespace vexa
