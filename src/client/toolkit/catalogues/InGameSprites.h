#pragma once

#include "client/toolkit/catalogues/SpriteCatalogue.h"

namespace vexa {

/// The sprites of the match and of its effects.
class InGameSprites : public SpriteCatalogue {
public:
    /// Where two atlases share a name, the first one added keeps it.
    void AddSpriteAtlas(const SpriteAtlas& atlas) { AddAbsent(atlas); }
};

} // namespace vexa
