/*
 * Builds a graphic's mesh as late as possible: `Draw` works out the tint first, and asks `GetMesh`
 * for geometry only if something would show.
 */
#include "platform/engine/canvas/Graphic.h"

#include "platform/engine/render/Graphics.h"
#include "platform/engine/scene/Engine.h"

namespace vexa {

Graphic::Graphic(Node& node, std::string_view shader)
    : Component(node), _material(&GetEngine().GetGraphics().SharedMaterial(shader)) {}

const Mesh& Graphic::GetMesh() {
    const Rect bounds = GetNode().Bounds();
    // `SetColor` leaves `_isDirty` alone, since `Draw` passes the colour as a tint and a fade can
    // reuse the mesh.
    if (_isDirty || bounds != _meshBounds || IsMeshStale()) {
        _mesh.Clear();
        BuildMesh(_mesh, bounds);
        _meshBounds = bounds;
        _isDirty = false;
    }
    return _mesh;
}

void Graphic::Draw(Batcher& batcher, float groupAlpha) {
    Color tint = MeshTint();
    tint.A *= groupAlpha;
    if (tint.A <= 0) return;

    const Mesh& mesh = GetMesh();
    batcher.Add({_material, MainTexture(), GetNode().ToWorld(), tint}, mesh);
}

} // namespace vexa
