#include "client/match-scene/arena/CanyonLayout.h"

#include "client/toolkit/catalogues/InGameSprites.h"
#include "client/toolkit/effects/SortingLayerIds.h"
#include "client/toolkit/layout/Styles.h"
#include "platform/engine/assets/AssetLoader.h"
#include "platform/engine/render/Graphics.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Engine.h"

namespace vexa {
namespace {

enum Depth { SkyDepth, StarDepth, BackCliffDepth, MiddleCliffDepth, FrontCliffDepth, SideWallDepth };

// In world units from the middle of the view. Every layer costs its pixels, so none reaches further under the next
// than it must.
constexpr float HalfHeight = 13;
constexpr float FieldEdge = 5;
constexpr float CliffOuterEdge = 6.1f;

struct Cliff {
    std::string_view Address;
    Depth Order;
    /// At rest, its ragged edge lies between these two.
    float ClearWithin;
    float SolidBeyond;
};

/// Nearest first.
constexpr Cliff Cliffs[] = {{"canyon_front", FrontCliffDepth, 4.05f, 4.62f},
                            {"canyon_middle", MiddleCliffDepth, 3.48f, 4.17f},
                            {"canyon_back", BackCliffDepth, 2.88f, 3.8f}};

const Sprite& Picture(const Node& node, std::string_view address) {
    return node.GetEngine().Assets().LoadPicture(address);
}

MeshRenderer& AddLayer(Node& parent, std::string name, std::string_view shader, Depth depth) {
    auto& renderer = parent.AddChild(std::move(name)).Add<MeshRenderer>(shader);
    renderer.SetSortingLayer(SortingLayerIds::Background);
    renderer.SetSortingOrder(depth);
    return renderer;
}

/// From the bottom of the view to its top.
Rect Strip(float left, float right) {
    return {{left, -HalfHeight}, {right, HalfHeight}};
}

/// The player's end is tinged with blue and the opponent's with red.
void AddSky(Node& parent) {
    constexpr Color OwnEnd = Color::Hex(0x14346b);
    constexpr Color Middle = Color::Hex(0x1d1b4d);
    constexpr Color FarEnd = Color::Hex(0x3a1f5c);

    Mesh& mesh = AddLayer(parent, "Sky", "gradient", SkyDepth).GetMesh();
    for (const auto& [y, color] : {std::pair{-HalfHeight, OwnEnd}, std::pair{HalfHeight, FarEnd}}) {
        mesh.AddQuad({Vertex{{-FieldEdge, 0}, Middle}, Vertex{{-FieldEdge, y}, color}, Vertex{{FieldEdge, y}, color},
                      Vertex{{FieldEdge, 0}, Middle}});
    }
}

void AddStars(Node& parent, const Sprite& sprite, int count, float largest) {
    constexpr Color Starlight = Colors::Muted;
    const Rect sky = Strip(-FieldEdge, FieldEdge);

    MeshRenderer& stars = AddLayer(parent, "Stars", "sprite", StarDepth);
    stars.SetTexture(sprite.Page);

    // The same constellations every night, one star to each band of the sky so that they never clump.
    Dice dice(static_cast<uint64_t>(count));
    for (int band = 0; band < count; ++band) {
        const float across = dice.Fraction();
        const float up = (static_cast<float>(band) + dice.Fraction()) / static_cast<float>(count);
        const float brightness = dice.Between(0.45f, 1);
        const Rect frame = Rect::Around(sky.At({across, up}), Vec2(largest * brightness));
        stars.GetMesh().AddQuad(sprite.PaintedWithin(frame), sprite.Uv, {.Tint = Starlight.WithAlpha(brightness / 2)});
    }
}

/// Both walls of one layer, out to where the layer before it hides the rest.
void AddCliff(Node& parent, const Material& material, int layer) {
    const Cliff& cliff = Cliffs[layer];
    MeshRenderer& walls = AddLayer(parent, "Cliffs", "canyon", cliff.Order);
    walls.SetMaterial(material);
    walls.SetTexture(Picture(parent, cliff.Address).Page);

    const int nearer = std::max(layer - 1, 0);
    const float outerEdge = layer == 0 ? CliffOuterEdge : Cliffs[nearer].SolidBeyond;
    for (const float side : {-1.f, 1.f}) {
        const Rect strip = Strip(side * cliff.ClearWithin, side * outerEdge);
        auto corners = QuadCorners(strip, strip, {.Uv0 = {0, 0, layer, layer}});
        corners[2].Uv0.w = corners[3].Uv0.w = static_cast<float>(nearer);
        walls.GetMesh().AddQuad(corners);
    }
}

} // namespace

Material& BuildCanyon(Node& parent, const InGameSprites& sprites) {
    AddSky(parent);
    AddStars(parent, sprites.GetSprite("fx_dot"), 110, 0.1f);
    AddStars(parent, sprites.GetSprite("fx_sparkle"), 14, 0.26f);

    Material& material = parent.GetEngine().GetGraphics().NewMaterial("canyon");
    for (int layer = 0; layer < std::ssize(Cliffs); ++layer) AddCliff(parent, material, layer);
    return material;
}

void BuildSideWalls(Node& parent) {
    const Sprite& picture = Picture(parent, "side_wall");
    const float outerEdge = FieldEdge + picture.WorldSize().x;
    const float rows = 2 * HalfHeight / picture.WorldSize().y;

    // The picture is the left wall. The right one is its mirror image, moved along so that the joints differ.
    constexpr float RightWallShift = 0.37f;
    MeshRenderer& stones = AddLayer(parent, "Stones", "sprite", SideWallDepth);
    stones.SetTexture(picture.Page);
    stones.GetMesh().AddQuad(Strip(-outerEdge, -FieldEdge), {{0, 0}, {1, rows}});
    stones.GetMesh().AddQuad(Strip(FieldEdge, outerEdge), {{1, RightWallShift}, {0, RightWallShift + rows}});
}

} // namespace vexa
