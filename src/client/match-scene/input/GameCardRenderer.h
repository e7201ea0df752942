#pragma once

#include "client/toolkit/renderers/SliceRenderer.h"

namespace vexa {

/// A card of the hand: a portrait on the vertex colour, which fills from the bottom as elixir gathers.
class GameCardRenderer final : public SliceRenderer {
public:
    /// Outline widths, as shares of the card's size.
    static constexpr float EmptyWidth = 0.05f;
    static constexpr float ActivatedOutlineWidth = 0.1f;

    explicit GameCardRenderer(Node& node) : SliceRenderer(node, "game-card", CardShapes::Card) {}

    float Fill() const { return _fill; }
    void SetFill(float fill) { Change(_fill, fill); }
    void SetOutlineWidth(float width) { Change(_outlineWidth, width); }
    void SetGrayScaleState(bool isGray) { Change(_grayScale, isGray); }
    void SetAvailability(bool isUnavailable) override { SetGrayScaleState(isUnavailable); }

private:
    void FillChannels(Vertex& vertex, const GridPoint& point) const override {
        vertex.Uv0 = {SpriteUv(point), point.Sdf};
        vertex.Uv1 = {point.Rotated, 2 * std::clamp(_fill, 0.f, 1.f) - 1, 0};
        vertex.Uv2 = {PackFlags({_grayScale}), _outlineWidth, 0, 0};
    }

    float _fill = 0;
    float _outlineWidth = EmptyWidth;
    bool _grayScale = false;
};

} // namespace vexa
