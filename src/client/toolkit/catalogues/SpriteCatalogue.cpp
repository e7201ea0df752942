/*
 * Indexes the sprites of atlases by name without copying them: keys and values point into the
 * atlas, so its sprites must not be moved or renamed afterwards.
 */
#include "client/toolkit/catalogues/SpriteCatalogue.h"

#include "platform/engine/assets/AssetError.h"
#include "platform/engine/assets/SpriteAtlas.h"

#include <fmt/core.h>

namespace vexa {

const Sprite& SpriteCatalogue::GetSprite(std::string_view name) const {
    const auto found = _sprites.find(name);
    if (found == _sprites.end()) throw std::out_of_range(fmt::format("There is no sprite \"{}\"", name));
    return *found->second;
}

void SpriteCatalogue::AddAll(const SpriteAtlas& atlas) {
    for (const Sprite& sprite : atlas.Sprites) {
        // emplace leaves an existing entry alone and reports false; sprites added before the clash
        // stay in the catalogue.
        if (!_sprites.emplace(sprite.Name, &sprite).second) {
            throw AssetError(fmt::format("Two sprites are named \"{}\"", sprite.Name));
        }
    }
}

void SpriteCatalogue::AddAbsent(const SpriteAtlas& atlas) {
    for (const Sprite& sprite : atlas.Sprites) _sprites.emplace(sprite.Name, &sprite);
}

} // namespace vexa
