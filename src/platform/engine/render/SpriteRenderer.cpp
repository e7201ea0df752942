/*
 * Draws a sprite's painted part as one quad, or nothing without a sprite.
 */
#include "platform/engine/render/SpriteRenderer.h"

#include "platform/engine/render/Batcher.h"

namespace vexa {

void SpriteRenderer::Draw(Batcher& batcher) {
    if (!_sprite) return;

    // Shifting by the pivot puts that point at the node's origin.
    const Rect frame = Rect::FromSize(-_sprite->Pivot * Size(), Size());
    batcher.AddQuad(MakeBrush(), _sprite->PaintedWithin(frame), _sprite->Uv);
}

} // namespace vexa
