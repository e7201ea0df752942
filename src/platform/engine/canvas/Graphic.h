#pragma once

#include "platform/engine/render/Vertex.h"
#include "platform/engine/scene/Node.h"

namespace vexa {

class Batcher;
class Material;
class Texture;

/// Something that a canvas draws in its node's rectangle while it is enabled. A kind builds a mesh, which happens
/// only when it is about to be drawn and has changed.
class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.A = alpha; }

    Material& GetMaterial() const { return *_material; }
    void SetMaterial(Material& material) { _material = &material; }

    /// A hit target keeps touches from what lies below it, and passes them to the nearest `Pressable` above it.
    bool IsHitTarget() const { return _isHitTarget; }
    void SetHitTarget(bool isHitTarget) { _isHitTarget = isHitTarget; }

    /// Moves the edges of the touch area inwards; a negative padding moves them out.
    Vec2 HitPadding() const { return _hitPadding; }
    void SetHitPadding(Vec2 padding) { _hitPadding = padding; }

    /// In the node's space, and up to date.
    const Mesh& GetMesh();

    void Draw(Batcher& batcher, float groupAlpha);

protected:
    /// The shader that just shows a texture.
    static constexpr std::string_view PlainShader = "sprite";

    /// Starts with the shared material of `shader`.
    Graphic(Node& node, std::string_view shader);

    /// Fills an empty mesh. The graphic's colour multiplies it later, so its vertices may stay white.
    virtual void BuildMesh(Mesh& mesh, const Rect& bounds) = 0;

    /// None means plain white.
    virtual const Texture* MainTexture() const { return nullptr; }

    /// For changes that `MarkDirty` cannot be told of.
    virtual bool IsMeshStale() const { return false; }
    virtual Color MeshTint() const { return _color; }

    void MarkDirty() { _isDirty = true; }

    /// Stores a value that the mesh depends on.
    template <class T>
    void Change(T& field, const T& value) {
        if (field != value) MarkDirty();
        field = value;
    }

private:
    Material* _material;
    Color _color;
    Mesh _mesh;
    Rect _meshBounds;
    Vec2 _hitPadding{0};
    bool _isDirty = true;
    bool _isHitTarget = false;
};

} // namespace vexa
