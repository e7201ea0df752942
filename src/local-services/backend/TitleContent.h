#pragma once

#include "local-services/match-server/MatchRules.h"
#include "platform/backend/BackendRecords.h"
#include "shared/player/FlatGetDataResult.h"
#include "shared/records/EntityItemRarity.h"
#include "shared/rewards/PassRoad.h"
#include "shared/store/TitleShopData.h"

#include <map>
#include <string_view>

namespace vexa::services {

/// What each player's own timed offers are drawn from.
struct OfferRules {
    struct PointsOffer {
        int Points = 0;
        Cost Price;
    };

    struct SkinOffers {
        size_t Count = 0;
        Cost Price;
    };

    std::vector<ShopItem> EveryDay;
    size_t DailyCardCount = 0;
    std::map<RarityType, PointsOffer> CardPoints;
    Cost PicturePrice;
    SkinOffers Weekly;
    SkinOffers Monthly;
};

/// One thing that a marble may hold: one of some cards, or else a fixed content.
struct MarbleDrop {
    int Weight = 0;
    std::vector<EIT> Cards = {};

    /// What a card is worth to a player who has it already.
    int DuplicatePoints = 0;

    Content Gives = {};
};

/// What the game offers and rewards, the same for every player; authored in assets/services/title.json.
struct TitleContent {
    /// The text of that file, as it was when the program was built.
    static std::string_view BuiltInText();

    /// Throws for text that is malformed or names something that does not exist.
    static TitleContent Parse(std::string_view text);

    /// Changes whenever the text does.
    std::string Fingerprint;

    FlatGetDataResult NewPlayer;
    TitleShopData Shops;
    OfferRules Offers;
    std::map<MarbleType, std::vector<MarbleDrop>> MarbleDrops;

    /// Points are of no use to a card at the top level, so a marble pays them out.
    int CoinsPerSparePoint = 0;

    std::vector<PassContentHolder> PassRoad;
    std::vector<Content> TrophyRoad;
    std::vector<TitleNewsItem> News;
    MatchRules Matches;
};

} // namespace vexa::services
