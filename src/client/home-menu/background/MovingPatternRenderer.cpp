/*
 * Draws one quad whose texture coordinates are scaled and turned so that a sprite repeats across
 * it in two colours.
 */
#include "client/home-menu/background/MovingPatternRenderer.h"

#include "platform/engine/render/Material.h"

namespace vexa {

MovingPatternRenderer::MovingPatternRenderer(Node& node, const Sprite& sprite, float scale, float degrees)
    : Graphic(node, "moving-pattern"), _sprite(sprite), _scale(scale), _degrees(degrees) {
    GetMaterial().Set("_SPRITE_UV", Vec4(sprite.Uv.Min, sprite.Uv.Max));
}

void MovingPatternRenderer::SetColors(Color background, Color foreground) {
    GetMaterial().Set("_Color0", background);
    GetMaterial().Set("_Color1", foreground);
}

void MovingPatternRenderer::BuildMesh(Mesh& mesh, const Rect& bounds) {
    const Vec2 center = _sprite.Uv.Center();
    // With a square sprite, bounds of 1000 by 2000 give 2, so half as many tiles run across as up
    // and they keep their shape.
    const float aspect = bounds.Height() / bounds.Width() * _sprite.Size.x / _sprite.Size.y;

    auto corners = QuadCorners(bounds, Rect::Unit());
    for (Vertex& corner : corners) {
        const Vec2 fraction(corner.Uv0);
        const Vec2 fromCenter = (_sprite.Uv.At(fraction) - center) / Vec2(aspect, 1);
        // The second pair keeps the plain 0 to 1 position in the rectangle.
        corner.Uv0 = {center + Rotated(fromCenter, _degrees) * _scale, fraction};
    }
    mesh.AddQuad(corners);
}

} // namespace vexa
