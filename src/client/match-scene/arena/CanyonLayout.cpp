#include "client/match-scene/arena/CanyonLayout.h"

#include "client/toolkit/effects/SortingLayerIds.h"
#include "platform/engine/assets/AssetLoader.h"
#include "platform/engine/render/Graphics.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Engine.h"

namespace vexa {
namespace {

enum Depth { SkyDepth, CanyonDepth, SideWallDepth };

// In world units from the middle of the view. Every layer costs its pixels, so none reaches under an opaque one by
// more than it must.
constexpr float HalfHeight = 13;
constexpr float FieldEdge = 5;
constexpr float HiddenEdge = FieldEdge + 0.1f;
constexpr float CanyonInnerEdge = 2.8f;

const Sprite& Picture(const Node& node, std::string_view address) {
    return node.GetEngine().Assets().LoadPicture(address);
}

MeshRenderer& AddLayer(Node& parent, std::string name, const Material& material, const Sprite& picture, Depth depth) {
    auto& renderer = parent.AddChild(std::move(name)).Add<MeshRenderer>("sprite");
    renderer.SetMaterial(material);
    renderer.SetTexture(picture.Page);
    renderer.SetSortingLayer(SortingLayerIds::Background);
    renderer.SetSortingOrder(depth);
    return renderer;
}

/// From the bottom of the view to its top. Each corner tells the shader where it is.
void AddStrip(Mesh& mesh, float left, float right) {
    auto corners = QuadCorners({{left, -HalfHeight}, {right, HalfHeight}}, Rect::Unit());
    for (Vertex& corner : corners) corner.Uv1 = Vec4(corner.Position, 0, 0);
    mesh.AddQuad(corners);
}

void AddSky(Node& parent) {
    const Sprite& stars = Picture(parent, "arena_stars");
    Material& material = parent.GetEngine().GetGraphics().NewMaterial("night-sky");
    material.SetTexture("_Stars", stars.Page);
    material.Set("_StarsSize", stars.WorldSize());

    Mesh& mesh = AddLayer(parent, "Sky", material, Picture(parent, "arena_sky"), SkyDepth).GetMesh();
    AddStrip(mesh, -HiddenEdge, HiddenEdge);
}

} // namespace

Material& BuildCanyon(Node& parent) {
    AddSky(parent);

    Material& material = parent.GetEngine().GetGraphics().NewMaterial("canyon");
    material.SetTexture("_Middle", Picture(parent, "canyon_middle").Page);
    material.SetTexture("_Back", Picture(parent, "canyon_back").Page);

    Mesh& mesh = AddLayer(parent, "Cliffs", material, Picture(parent, "canyon_front"), CanyonDepth).GetMesh();
    AddStrip(mesh, -HiddenEdge, -CanyonInnerEdge);
    AddStrip(mesh, CanyonInnerEdge, HiddenEdge);
    return material;
}

void BuildSideWalls(Node& parent) {
    const Sprite& stones = Picture(parent, "side_wall");
    const Vec2 tile = stones.WorldSize();
    const float rows = 2 * HalfHeight / tile.y;
    const Material& material = parent.GetEngine().GetGraphics().SharedMaterial("sprite");

    // The picture is the left wall. The right one is its mirror image, moved along so that the joints differ.
    constexpr float RightWallShift = 0.37f;
    Mesh& mesh = AddLayer(parent, "Stones", material, stones, SideWallDepth).GetMesh();
    mesh.AddQuad({{-FieldEdge - tile.x, -HalfHeight}, {-FieldEdge, HalfHeight}}, {{0, 0}, {1, rows}});
    mesh.AddQuad({{FieldEdge, -HalfHeight}, {FieldEdge + tile.x, HalfHeight}},
                 {{1, RightWallShift}, {0, RightWallShift + rows}});
}

} // namespace vexa
