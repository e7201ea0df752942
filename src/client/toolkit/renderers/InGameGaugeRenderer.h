#pragma once

#include "client/toolkit/renderers/SliceRenderer.h"

namespace vexa {

/// The elixir bar. Its material's "_GrayFill" is the exact amount and "_ColorFill" the whole units, from 0 to 10.
/// Its sprite, if it has one, drifts through the elixir.
class InGameGaugeRenderer final : public SliceRenderer {
public:
    explicit InGameGaugeRenderer(Node& node) : SliceRenderer(node, "elixir-gauge", CardShapes::Flat) {}

private:
    static constexpr float Units = 10;
    static constexpr float PatternScale = 8;

    void FillChannels(Vertex& vertex, const GridPoint& point) const override {
        vertex.Uv0 = PatternTile();
        vertex.Uv1 = {point.Sdf, PatternUv(point, PatternScale)};
        vertex.Uv2 = {point.Fraction * Vec2(Units, 1), 0, 0};
    }
};

} // namespace vexa
