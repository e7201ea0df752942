#pragma once

#include "client/toolkit/renderers/TonedSliceRenderer.h"

namespace vexa {

/// A card: a portrait on the vertex colour, within a border and above a gauge.
class TeamMemberRenderer final : public TonedSliceRenderer {
public:
    /// The gauge's middle lies this far above the bottom edge, for a label on it.
    static constexpr float GaugeCenter = 16.5f;

    explicit TeamMemberRenderer(Node& node) : TonedSliceRenderer(node, "team-member", CardShapes::Card) {}

    void SetFill(float fill) { Change(_gaugeFill, fill); }
    void SetGaugeState(bool isOn) { Change(_gaugeOff, !isOn); }
    void SetBorderState(bool isOn) { Change(_borderOff, !isOn); }

private:
    /// Makes the portrait smaller by as much as the border covers.
    static constexpr float ZoomAdjust = 1.12f;

    void FillChannels(Vertex& vertex, const GridPoint& point) const override {
        vertex.Uv0 = {SpriteUv(point, _borderOff ? 1 : 1 / ZoomAdjust), point.Sdf};
        vertex.Uv1 = {point.Rotated, 0, 0};
        vertex.Uv2 = {PackFlags({_borderOff, _gaugeOff, IsGrayScale(), IsDarkened()}), _gaugeFill, 0, 0};
    }

    float _gaugeFill = 0;
    bool _gaugeOff = false;
    bool _borderOff = false;
};

} // namespace vexa
