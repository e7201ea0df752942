/*
 * Works out a card's progress from its level and its lifetime points, using price tables indexed
 * by the current level. Since points are not spent, an upgrade is checked against a running total.
 */
#include "shared/records/EntityItemInstance.h"

#include "shared/records/UC.h"

#include <algorithm>

namespace vexa {
namespace {

// The deduced types let one body serve both lookups and keep read-only cards read-only.
auto* FindIn(auto& cards, EIT eit) {
    const auto found = std::ranges::find(cards, eit, &EntityItemInstance::EntityItemType);
    return found == cards.end() ? nullptr : &*found;
}

} // namespace

bool EntityItemInstance::IsMaxLevel() const {
    return Level >= UC::UpgradeCount;
}

bool EntityItemInstance::CanLevelUp() const {
    // The level is tested first because the price lookup throws at the top level.
    return !IsMaxLevel() && LevelPoints >= RequiredAggregatePoints();
}

int EntityItemInstance::CurrentPoints() const {
    // Entry `Level - 1` is the total that led to this level: if it is 30, a card with 45 points
    // shows 15. Level 0 has no such entry.
    return Level == 0 ? LevelPoints : LevelPoints - UC::AggregateUpgradePointCost.at(Level - 1u);
}

int EntityItemInstance::RequiredAggregatePoints() const {
    return UC::AggregateUpgradePointCost.at(Level);
}

int EntityItemInstance::RequiredPoints() const {
    return UC::UpgradePointCost.at(Level);
}

int EntityItemInstance::RequiredCoins() const {
    return UC::UpgradeCoinCost.at(Level);
}

bool EntityItemInstance::OwnsSkin(uint8_t skin) const {
    return skin == 0 || std::ranges::find(Skins, skin) != Skins.end();
}

const EntityItemInstance* FindEntityItem(std::span<const EntityItemInstance> cards, EIT eit) {
    return FindIn(cards, eit);
}

EntityItemInstance* FindEntityItem(std::vector<EntityItemInstance>& cards, EIT eit) {
    return FindIn(cards, eit);
}

} // namespace vexa
