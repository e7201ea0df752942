#pragma once

#include "client/toolkit/renderers/SliceRenderer.h"

namespace vexa {

/// A marble's poster, which a band of light sweeps across now and then.
class MarbleShopPanelRenderer final : public SliceRenderer {
public:
    explicit MarbleShopPanelRenderer(Node& node) : SliceRenderer(node, "marble-shop-panel", CardShapes::Large) {}

private:
    void FillChannels(Vertex& vertex, const GridPoint& point) const override {
        vertex.Uv0 = {SpriteUv(point), point.Sdf};
        vertex.Uv1 = {point.Rotated, 0, 0};
        vertex.Uv2 = {PackFlags({true}), 0, 0, 0};
    }
};

} // namespace vexa
