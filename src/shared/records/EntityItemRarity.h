#pragma once

#include "shared/records/EIT.h"

#include <span>

namespace vexa {

enum class RarityType : uint8_t { Common, Rare, Epic, Legendary, Ancient };

std::string ToString(RarityType rarity);

/// How rare a card is, and each of its skins.
struct EntityItemRarity {
    RarityType Rarity = RarityType::Common;
    /// One entry for each skin, the default one included.
    std::span<const RarityType> SkinData;

    int SkinCount() const { return static_cast<int>(SkinData.size()); }
};

/// Throws std::out_of_range for `Null` and for a value that is no card.
EntityItemRarity EntityItemTypeToRarityData(EIT eit);

} // namespace vexa
