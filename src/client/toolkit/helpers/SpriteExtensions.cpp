#include "client/toolkit/helpers/SpriteExtensions.h"

namespace vexa {

Rect SpriteExtensions::GetInnerUV(const Sprite* sprite) {
    return sprite ? sprite->Uv : Rect::Unit();
}

Rect SpriteExtensions::GetCornerUVs(const Sprite* sprite, Vec2 size, float scale) {
    if (!sprite) return Rect::Unit();

    // Whichever side has the sprite to spare is cropped, so nothing beside it on the atlas is ever shown.
    const Vec2 needed = size / sprite->Size;
    const Vec2 shown = needed / std::max(needed.x, needed.y);
    return Rect::Around(sprite->Uv.Center(), sprite->Uv.Size() * shown / scale);
}

} // namespace vexa
