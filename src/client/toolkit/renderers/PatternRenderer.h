#pragma once

#include "client/toolkit/renderers/CardRenderer.h"

namespace vexa {

/// A panel across whose face a sprite repeats faintly.
class PatternRenderer final : public CardRenderer {
public:
    explicit PatternRenderer(Node& node, GlobalColorIndex index = GlobalColorIndex::Default0, const CardSDF& sdf = {})
        : CardRenderer(node, "pattern-panel", index, sdf) {}

    /// How often the sprite repeats from side to side.
    void SetPatternScale(float scale) { Change(_patternScale, scale); }
    void SetPatternOffset(Vec2 offset) { Change(_patternOffset, offset); }

private:
    void FillChannels(Vertex& vertex, const GridPoint& point) const override {
        vertex.Uv0 = PatternTile();
        vertex.Uv1 = {point.Sdf, _patternOffset + PatternUv(point, _patternScale)};
        vertex.Uv2 = PaintChannel(PackFlags({IsGrayScale(), IsDarkened()}));
    }

    float _patternScale = 1;
    Vec2 _patternOffset{0};
};

} // namespace vexa
