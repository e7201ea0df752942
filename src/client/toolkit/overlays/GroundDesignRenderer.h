#pragma once

#include "platform/engine/canvas/Graphic.h"
#include "platform/engine/render/Sprite.h"

namespace vexa {

/// A band of ground that stands on the bottom of its rectangle: its sprite is the skyline, and that sprite's bottom
/// row is drawn out into the body below.
class GroundDesignRenderer final : public Graphic {
public:
    GroundDesignRenderer(Node& node, const Sprite& skyline) : Graphic(node, PlainShader), _skyline(skyline) {}

    /// Of the body alone.
    float GetHeight() const { return _height; }
    void SetHeight(float height) { Change(_height, height); }

private:
    /// The skyline's width to its height.
    static constexpr float Ratio = 4;

    void BuildMesh(Mesh& mesh, const Rect& bounds) override {
        const Rect& uv = _skyline.Uv;
        const float horizon = bounds.Min.y + _height;
        mesh.AddQuad({bounds.Min, {bounds.Max.x, horizon}}, {uv.Min, {uv.Max.x, uv.Min.y}});
        mesh.AddQuad({{bounds.Min.x, horizon}, {bounds.Max.x, horizon + bounds.Width() / Ratio}}, uv);
    }

    const Texture* MainTexture() const override { return _skyline.Page.get(); }

    const Sprite& _skyline;
    float _height = 0;
};

} // namespace vexa
