/*
 * Lets an owner fill a mesh and choose a texture, which reach the batcher when the renderer is
 * drawn.
 */
#pragma once

#include "platform/engine/render/Renderer.h"

#include <memory>

namespace vexa {

/// Draws triangles that its owner builds, in the node's space.
class MeshRenderer final : public Renderer {
public:
    MeshRenderer(Node& node, std::string_view shader) : Renderer(node, shader) {}

    // Drawing does not empty the mesh, so an owner that rebuilds it calls Clear first.
    Mesh& GetMesh() { return _mesh; }
    const Mesh& GetMesh() const { return _mesh; }
    void SetTexture(std::shared_ptr<const Texture> texture) { _texture = std::move(texture); }

private:
    void Draw(Batcher& batcher) override;
    const Texture* MainTexture() const override { return _texture.get(); }

    Mesh _mesh;
    std::shared_ptr<const Texture> _texture;
};

} // namespace vexa
