#pragma once

#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/Ribbon.h"

#include <memory>

namespace vexa {

/// Draws a line through points in the node's space. Its width is in world units, whatever the node's scale.
class LineRenderer final : public Renderer {
public:
    explicit LineRenderer(Node& node, std::string_view shader = "line") : Renderer(node, shader) {}

    std::vector<Vec2>& Points() { return _points; }
    const std::vector<Vec2>& Points() const { return _points; }

    float Width() const { return _width; }
    void SetWidth(float width) { _width = width; }
    bool IsClosed() const { return _isClosed; }
    void SetClosed(bool isClosed) { _isClosed = isClosed; }
    void SetTexture(std::shared_ptr<const Texture> texture) { _texture = std::move(texture); }

private:
    void Draw(Batcher& batcher) override;
    const Texture* MainTexture() const override { return _texture.get(); }

    std::vector<Vec2> _points;
    float _width = 0.1f;
    bool _isClosed = false;
    std::shared_ptr<const Texture> _texture;
    std::vector<RibbonPoint> _ribbon;
    Mesh _mesh;
};

} // namespace vexa
