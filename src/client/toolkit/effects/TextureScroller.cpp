/*
 * Draws a pattern on a single quad and leaves its movement to the material's values. Scale and
 * speed travel in one vector, so a change to either sends both.
 */
#include "client/toolkit/effects/TextureScroller.h"

#include "client/toolkit/effects/EffectTemplate.h"

namespace vexa {

TextureScroller::TextureScroller(Node& node, const EffectTemplate& look)
    : VisualItem(node), _look(look), _renderer(look.Place(node.Add<MeshRenderer>("scroller"))) {
    _renderer.GetMesh().AddQuad(Rect::Around(Vec2(0), Vec2(1)), Rect::Unit());
    _renderer.SetTexture(look.Pattern);
    CleanUp();
}

void TextureScroller::SetTextureScale(Vec2 scale) {
    _textureScale = scale;
    SetScrollSpeed(_scrollSpeed);
}

void TextureScroller::SetScrollSpeed(Vec2 speed) {
    _scrollSpeed = speed;
    _renderer.SetValue("_Scale_ScrollSpeed", Vec4(_textureScale, _scrollSpeed));
}

// The speed is cleared first because `SetTextureScale` sends the stored speed along with the new
// scale.
void TextureScroller::CleanUp() {
    _scrollSpeed = {0, 0};
    SetTextureScale(_look.PatternScale);
    SetColor(0, _look.Color0);
    SetColor(1, _look.Color1);
}

} // namespace vexa
