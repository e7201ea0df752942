#pragma once

#include <string_view>
#include <unordered_map>

namespace vexa {

struct Sprite;
struct SpriteAtlas;

/// Sprites by name. The atlases that fill it must outlive it.
class SpriteCatalogue {
public:
    /// Throws a `std::out_of_range` that names the key if there is no such sprite.
    const Sprite& GetSprite(std::string_view name) const;

protected:
    /// Throws if a name is taken.
    void AddAll(const SpriteAtlas& atlas);

    /// Skips the names that are taken.
    void AddAbsent(const SpriteAtlas& atlas);

private:
    std::unordered_map<std::string_view, const Sprite*> _sprites;
};

} // namespace vexa
