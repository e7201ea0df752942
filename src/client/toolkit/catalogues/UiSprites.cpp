/*
 * Translates enum values into sprite names through constant tables and fetches the sprite from the
 * inherited catalogue. EntryFor picks a name by position, so each table must follow the order of
 * its enum. A name that the atlas lacks makes GetSprite throw.
 */
#include "client/toolkit/catalogues/UiSprites.h"

#include "client/toolkit/EnumTable.h"

namespace vexa {
namespace {

constexpr std::string_view Currencies[] = {"coin", "gem"};
constexpr std::string_view Ranks[] = {"rank_bronze", "rank_silver", "rank_gold", "rank_champion", "rank_legendary"};
// Unlocked maps to the same "empty_clear" sprite that GetEmptySprite returns, so it shows neither
// the lock nor the check.
constexpr std::string_view PassStates[] = {"pass_lock", "empty_clear", "pass_check"};
// The digits are not the positions: the first type takes "marble_2", and the last two share
// "marble_1", repeated to keep one entry per type.
constexpr std::string_view Marbles[] = {"marble_2", "marble_0", "marble_1", "marble_1"};
constexpr std::string_view Classes[] = {"traveler_icon", "crystal_icon", "minion_icon", "spell_icon", "building_icon"};
constexpr std::string_view Addons[] = {"nav_news",    "nav_gifts",   "nav_match-history",
                                       "nav_ranking", "nav_friends", "nav_options"};

} // namespace

const Sprite& UiSprites::GetCurrencyUiSprite(CurrencyUiType type) const {
    return GetSprite(EntryFor(Currencies, type, "type"));
}

const Sprite& UiSprites::GetRankingUiSprite(RankingUiType type) const {
    return GetSprite(EntryFor(Ranks, type, "type"));
}

const Sprite& UiSprites::GetPassStateUiSprite(PassStateUiType type) const {
    return GetSprite(EntryFor(PassStates, type, "type"));
}

const Sprite& UiSprites::GetMarbleSprite(MarbleType marbleType) const {
    return GetSprite(EntryFor(Marbles, marbleType, "marbleType"));
}

const Sprite& UiSprites::GetPassTicketUiSprite(bool isPremium) const {
    return GetSprite(isPremium ? "pass_ticket_prem" : "pass_ticket_free");
}

const Sprite& UiSprites::GetEntityClassSprite(EntityClass type) const {
    return GetSprite(EntryFor(Classes, type, "type"));
}

const Sprite& UiSprites::GetAddonNavigationUiSprite(AddonNavigationType type) const {
    return GetSprite(EntryFor(Addons, type, "type"));
}

} // namespace vexa
