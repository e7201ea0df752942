#pragma once

#include "platform/engine/render/Sprite.h"

namespace vexa {

/// Texture coordinates for renderers that paint a sprite into a shape of their own. No sprite means all of a texture.
struct SpriteExtensions {
    static Rect GetInnerUV(const Sprite* sprite);

    /// The middle of the sprite, cropped to the shape of `size` and magnified by `scale`.
    static Rect GetCornerUVs(const Sprite* sprite, Vec2 size, float scale);
};

} // namespace vexa
