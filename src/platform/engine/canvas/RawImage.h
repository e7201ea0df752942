#pragma once

#include "platform/engine/canvas/Graphic.h"

#include <memory>

namespace vexa {

/// A rectangle of plain colour, or of a whole texture such as a camera's. It starts as a hit target.
class RawImage final : public Graphic {
public:
    explicit RawImage(Node& node, Color color = Color::White(), std::string_view shader = PlainShader)
        : Graphic(node, shader) {
        SetColor(color);
        SetHitTarget(true);
    }

    void SetTexture(std::shared_ptr<const Texture> texture) { _texture = std::move(texture); }

private:
    void BuildMesh(Mesh& mesh, const Rect& bounds) override { mesh.AddQuad(bounds, Rect::Unit()); }
    const Texture* MainTexture() const override { return _texture.get(); }

    std::shared_ptr<const Texture> _texture;
};

} // namespace vexa
