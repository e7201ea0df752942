#pragma once

#include "client/toolkit/renderers/CardRenderer.h"

namespace vexa {

/// The plain panel, of which buttons are made. A sprite, if it has one, covers it up to its outline.
class SplashRenderer final : public CardRenderer {
public:
    explicit SplashRenderer(Node& node, GlobalColorIndex index = GlobalColorIndex::Default0, const CardSDF& sdf = {})
        : CardRenderer(node, "splash-panel", index, sdf) {}

    /// Magnifies the sprite; 1 or more.
    void SetTextureScale(float scale) { Change(_textureScale, scale); }

private:
    void FillChannels(Vertex& vertex, const GridPoint& point) const override {
        vertex.Uv0 = {SpriteUv(point, _textureScale), point.Sdf};
        vertex.Uv1 = PaintChannel(PackFlags({IsGrayScale(), IsDarkened(), true}));
    }

    float _textureScale = 1;
};

} // namespace vexa
