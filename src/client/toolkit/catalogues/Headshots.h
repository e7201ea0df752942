#pragma once

#include "client/toolkit/catalogues/SpriteCatalogue.h"
#include "shared/records/Cost.h"

namespace vexa {

/// The pictures on cards, and the piles of coins and gems.
class Headshots : private SpriteCatalogue {
public:
    void InitializeAtlases(const SpriteAtlas& entityHeadshots, const SpriteAtlas& currencyHeadshots);

    const Sprite& GetEntitySprite(std::string_view name) const { return GetSprite(name); }
    const Sprite& Empty() const { return GetSprite("empty_headshot"); }

    /// An index that has no pile gives the smallest one. A currency without piles logs an error and gives null.
    const Sprite* GetCurrencySprite(CurrencyType currency, int index) const;
};

} // namespace vexa
