/*
 * Fills the daily, weekly and monthly groups of a player's shop. For a group that is missing or
 * expired, candidates are listed from what the player has or lacks, some are picked by chance, and
 * the group gets a new expiry. AreTimedOffersDue makes the same test as RenewTimedOffers without
 * drawing, so a change to the condition in one is needed in the other too.
 */
#include "local-services/backend/TimedOffers.h"

#include "shared/DateTimeExtensions.h"

namespace vexa::services {
namespace {

using Offers = std::vector<ShopItem>;

// Needs a shop to be there, which RenewTimedOffers sees to before it draws. Only the content is
// compared, so the same skin at another price counts as on offer.
bool IsOnOffer(const FlatGetDataResult& player, const Content& content) {
    return std::ranges::any_of(player.StandardStore->ShopGroups, [&](const StandardShopGroup& group) {
        return std::ranges::count(group.ShopItems, content, &ShopItem::Content) > 0;
    });
}

Offers PointsOffers(const OfferRules& rules, const FlatGetDataResult& player) {
    Offers offers;
    for (const EntityItemInstance& card : player.EntityItems) {
        if (card.IsMaxLevel()) continue;
        // Throws if the card's rarity has no entry, so the title must price points for each rarity
        // in which a player can hold a card below the top level.
        const auto& [points, price] = rules.CardPoints.at(EntityItemTypeToRarityData(card.EntityItemType).Rarity);
        offers.push_back({Content::EntityItemPoints(card.EntityItemType, points), price});
    }
    return offers;
}

Offers PictureOffers(const OfferRules& rules, const FlatGetDataResult& player) {
    Offers offers;
    for (int number = 0; number <= ProfilePictureIdMax; ++number) {
        const auto picture = static_cast<ProfilePictureId>(number);
        if (std::ranges::count(player.ProfilePictureIds, picture) > 0) continue;
        offers.push_back({Content::ProfilePicture(picture), rules.PicturePrice});
    }
    return offers;
}

/// Only for cards that the player has: a skin for any other would be lost.
Offers SkinOffers(Cost price, const FlatGetDataResult& player) {
    // For a card with three skins, of which the player owns skin 1 and the shop already shows skin
    // 2, only skin 0 becomes a candidate.
    Offers offers;
    for (const EntityItemInstance& card : player.EntityItems) {
        for (uint8_t skin = 0; skin < EntityItemTypeToRarityData(card.EntityItemType).SkinCount(); ++skin) {
            const Content content = Content::Skin(card.EntityItemType, skin);
            if (!card.OwnsSkin(skin) && !IsOnOffer(player, content)) offers.push_back({content, price});
        }
    }
    return offers;
}

StandardShopGroup DrawGroup(BackendContext& context, const FlatGetDataResult& player, StandardShopType type) {
    const OfferRules& rules = context.Title.Offers;
    // Added to what EndOfWeek and EndOfMonth give, so those two groups stay a day beyond it; the
    // daily group takes EndOfDay as it is.
    constexpr std::chrono::days lastDay{1};

    StandardShopGroup group{.ShopType = type};
    const auto add = [&](const Offers& offers) {
        for (const ShopItem& offer : offers) group.ShopItems.push_back({offer, 1});
    };

    if (type == StandardShopType::DailyDeal) {
        add(rules.EveryDay);
        add(context.Chance.Hidden.Pick(PictureOffers(rules, player), 1));
        add(context.Chance.Hidden.Pick(PointsOffers(rules, player), rules.DailyCardCount));
        group.ExpirationTime = FlatDate::From(EndOfDay(context.Now()));
    } else if (type == StandardShopType::WeeklyDeal) {
        add(context.Chance.Hidden.Pick(SkinOffers(rules.Weekly.Price, player), rules.Weekly.Count));
        group.ExpirationTime = FlatDate::From(EndOfWeek(context.Now()) + lastDay);
    } else {
        add(context.Chance.Hidden.Pick(SkinOffers(rules.Monthly.Price, player), rules.Monthly.Count));
        group.ExpirationTime = FlatDate::From(EndOfMonth(context.Now()) + lastDay);
    }
    return group;
}

// The order counts: a weekly group drawn in the same call is in the shop before the monthly one is
// drawn, so the two do not show the same skin.
constexpr StandardShopType TimedGroups[] = {StandardShopType::DailyDeal, StandardShopType::WeeklyDeal,
                                            StandardShopType::MonthlyDeal};

} // namespace

bool AreTimedOffersDue(const BackendContext& context, const FlatGetDataResult& player) {
    if (!player.StandardStore) return true;
    const auto& groups = player.StandardStore->ShopGroups;
    return std::ranges::any_of(TimedGroups, [&](StandardShopType type) {
        const auto group = std::ranges::find(groups, type, &StandardShopGroup::ShopType);
        // The test for a missing group must come first, since the end of the list cannot be
        // dereferenced.
        return group == groups.end() || group->IsExpired(context.Now());
    });
}

void RenewTimedOffers(BackendContext& context, FlatGetDataResult& player) {
    if (!player.StandardStore) player.StandardStore.emplace();
    auto& groups = player.StandardStore->ShopGroups;

    for (const auto type : TimedGroups) {
        // Looked up anew for each type, because adding a group may move the others in memory.
        const auto group = std::ranges::find(groups, type, &StandardShopGroup::ShopType);
        if (group == groups.end()) {
            groups.push_back(DrawGroup(context, player, type));
        } else if (group->IsExpired(context.Now())) {
            // Emptied before the draw, which leaves out skins that are on offer anywhere in the
            // shop. Otherwise the expired group's own skins would be barred from the one that
            // replaces it.
            group->ShopItems.clear();
            *group = DrawGroup(context, player, type);
        }
    }
}

} // namespace vexa::services
