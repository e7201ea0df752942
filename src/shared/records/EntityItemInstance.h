#pragma once

#include "shared/records/EIT.h"
#include "shared/records/OptionalList.h"

#include <span>

namespace vexa {

/// A card that a player owns.
struct EntityItemInstance {
    EIT EntityItemType = EIT::Null;
    uint8_t Level = 0;
    /// All points earned since level 0; an upgrade does not spend them.
    int32_t LevelPoints = 0;
    uint32_t TimesUsed = 0;
    OptionalList<uint8_t> Skins = OptionalList<uint8_t>::Empty();

    bool IsMaxLevel() const;
    bool CanLevelUp() const;
    /// The points earned within the current level.
    int CurrentPoints() const;

    // The next upgrade's price. At the top level there is none, and these throw std::out_of_range.
    int RequiredAggregatePoints() const;
    int RequiredPoints() const;
    int RequiredCoins() const;

    /// The default skin is owned whether it is listed or not.
    bool OwnsSkin(uint8_t skin) const;

    bool operator==(const EntityItemInstance&) const = default;
};

/// The first of the cards that has this type, or null.
const EntityItemInstance* FindEntityItem(std::span<const EntityItemInstance> cards, EIT eit);
EntityItemInstance* FindEntityItem(std::vector<EntityItemInstance>& cards, EIT eit);

} // namespace vexa
