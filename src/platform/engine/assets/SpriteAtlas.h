#pragma once

#include "platform/engine/render/Sprite.h"

#include <vector>

namespace vexa {

struct BakedAtlas;

/// Sprites that share one texture.
struct SpriteAtlas {
    /// The pixels are unpacked when the first sprite is drawn.
    explicit SpriteAtlas(BakedAtlas baked);

    std::vector<Sprite> Sprites;
};

} // namespace vexa
