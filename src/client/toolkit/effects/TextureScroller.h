#pragma once

#include "client/toolkit/effects/VisualItem.h"
#include "platform/engine/render/MeshRenderer.h"

namespace vexa {

/// A unit square, to be scaled into a strip, along which a two-coloured pattern streams: a beam or a wind.
class TextureScroller final : public VisualItem {
public:
    TextureScroller(Node& node, const EffectTemplate& look);

    /// The share of the strip that one repeat of the pattern takes; across the strip, at most all of it.
    void SetTextureScale(Vec2 scale);
    /// At 20, the pattern moves by one repeat a second.
    void SetScrollSpeed(Vec2 speed);
    /// Colour 0 is that of the pattern's faint parts, and any other index that of its strong ones.
    void SetColor(int index, Color color) { _renderer.SetValue(index == 0 ? "_Color0" : "_Color1", color); }

    const MeshRenderer& GetRenderer() const { return _renderer; }

private:
    void CleanUp() override;

    const EffectTemplate& _look;
    MeshRenderer& _renderer;
    Vec2 _textureScale;
    Vec2 _scrollSpeed;
};

} // namespace vexa
