/*
 * Turns the title's JSON text into typed content. Parse hands each section to a reader of its own,
 * and these share the small readers for cards, currencies, costs and contents. Keys fetched with
 * at() are required, while those asked for with value() or contains() may be left out. A missing
 * required key, a value of the wrong type or an unknown name throws, so the caller gets a whole
 * title or none.
 */
#include "local-services/backend/TitleContent.h"

#include "platform/storage/Secrets.h"
#include "shared/RecordChecks.h"
#include "shared/economy/Inventory.h"

#include <nlohmann/json.hpp>

namespace vexa::services {
namespace {

using Json = nlohmann::json;

template <class Enum>
Enum Named(const std::string& name, Enum last) {
    // Tries each value from 0 up to and including the last, so a name must be spelled just as
    // ToString gives it. A value placed after the given last one in its enum cannot be named in
    // the text until that bound is moved.
    for (int value = 0; value <= static_cast<int>(last); ++value) {
        if (ToString(static_cast<Enum>(value)) == name) return static_cast<Enum>(value);
    }
    throw std::invalid_argument("The title content names an unknown " + name);
}

EIT ReadCard(const Json& name) {
    return Named(name, LastCard);
}

CurrencyType ReadCurrency(const Json& name) {
    return Named(name, CurrencyType::FriendPoint);
}

RarityType ReadRarity(const Json& name) {
    return Named(name, RarityType::Ancient);
}

template <class Read>
auto ReadEach(const Json& list, Read read) {
    std::vector<std::invoke_result_t<Read, Json>> items;
    // Items are read in the order of the list, which the numbering of gifts relies on.
    for (const Json& item : list) items.push_back(read(item));
    return items;
}

// The first of these keys that is present decides the kind, and a marble is what remains, so an
// object with none of them throws for want of "Marble". An object with "Currency" and a "Count" of
// 50 gives 50 of that currency, and without "Count" it gives 1. Skins, pictures and passes ignore
// the count.
Content ReadContent(const Json& json) {
    const int count = json.value("Count", 1);
    // Indexing a constant JSON object needs the key to exist, hence the test before each lookup.
    if (json.contains("Currency")) return Content::Currency(ReadCurrency(json["Currency"]), count);
    if (json.contains("Points")) return Content::EntityItemPoints(ReadCard(json["Points"]), count);
    if (json.contains("Skin")) return Checked(Content::Skin(ReadCard(json["Skin"]), json.at("Index")));
    if (json.contains("Picture")) return Checked(Content::ProfilePicture(json["Picture"].get<uint16_t>()));
    if (json.contains("Pass")) return Content::Pass(json["Pass"]);

    const auto featured = static_cast<uint16_t>(ReadCard(json.value("Featured", "Null")));
    return Content::Marble(Named(json.at("Marble"), MarbleType::Seasonal), featured, count);
}

Cost ReadCost(const Json& json) {
    return {ReadCurrency(json.at("Currency")), json.at("Count")};
}

ShopItem ReadShopItem(const Json& json) {
    return {ReadContent(json.at("Gives")), ReadCost(json.at("Price"))};
}

/// The first team of a new player, seat by seat; each card in it must be among those that they are given.
Team ReadFirstTeam(const Json& seats, std::span<const EntityItemInstance> cards) {
    if (seats.size() > C::TeamMemberCount) throw std::invalid_argument("The title content's first team is too large");
    const std::vector<TeamMember> members = ReadEach(seats, [&](const Json& seat) {
        const EIT card = ReadCard(seat);
        // Stops the whole parse, so that a new player does not start with a seat for a card they
        // do not own.
        if (!FindEntityItem(cards, card))
            throw std::invalid_argument("The first team seats an ungiven " + ToString(card));
        return TeamMember{card, 0};
    });
    return Team(members);
}

FlatGetDataResult ReadNewPlayer(const Json& json) {
    FlatGetDataResult player;
    player.ProfilePictureIds = json.at("Pictures").get<std::vector<ProfilePictureId>>();
    player.EntityItems = ReadEach(json.at("Cards"), [](const Json& card) {
        return EntityItemInstance{.EntityItemType = ReadCard(card.at("Card")), .LevelPoints = card.value("Points", 0)};
    });
    player.Teams = C::DefaultTeams();
    // Must follow the reading of the cards, against which the team is checked. Only the first of
    // the default teams is replaced.
    if (json.contains("FirstTeam")) player.Teams.front() = ReadFirstTeam(json["FirstTeam"], player.EntityItems);

    // Sized for all currencies before any is set, so that a currency's number can serve as its
    // index and one without a balance in the text still has a place.
    player.Currencies.resize(Inventory::VirtualCurrencyCount);
    for (const Cost& balance : ReadEach(json.at("Balances"), ReadCost)) {
        // A balance is read in the form of a cost, whose price is here the amount owned. If a
        // currency is listed twice, the later entry replaces the earlier one.
        player.Currencies[static_cast<size_t>(balance.Type)] = balance.Price;
    }

    uint32_t giftNumber = 0;
    player.UnopenedGiftData = ReadEach(json.at("Gifts"), [&](const Json& gift) {
        // Counted up before use, so three gifts are numbered 1, 2 and 3 in the order of the text.
        return PlayerGiftInfo{++giftNumber, ReadContent(gift), MessageType::Congratulations};
    });
    return player;
}

OfferRules ReadOffers(const Json& json) {
    const auto readSkins = [](const Json& skins) {
        return OfferRules::SkinOffers{skins.at("Count"), ReadCost(skins.at("Price"))};
    };
    OfferRules offers{.EveryDay = ReadEach(json.at("EveryDay"), ReadShopItem),
                      .DailyCardCount = json.at("DailyCardCount"),
                      .PicturePrice = ReadCost(json.at("PicturePrice")),
                      .Weekly = readSkins(json.at("WeeklySkins")),
                      .Monthly = readSkins(json.at("MonthlySkins"))};
    for (const Json& offer : json.at("CardPoints")) {
        // A rarity listed twice keeps its later entry.
        offers.CardPoints[ReadRarity(offer.at("Rarity"))] = {offer.at("Points"), ReadCost(offer.at("Price"))};
    }
    return offers;
}

std::vector<EIT> CardsOf(RarityType rarity) {
    std::vector<EIT> cards;
    // Runs through the last card as well, so cards added within these bounds join the drops of
    // their rarity without a change to the text.
    for (int number = static_cast<int>(FirstCard); number <= static_cast<int>(LastCard); ++number) {
        const auto card = static_cast<EIT>(number);
        if (EntityItemTypeToRarityData(card).Rarity == rarity) cards.push_back(card);
    }
    return cards;
}

MarbleDrop ReadDrop(const Json& json) {
    const int weight = json.at("Weight");
    // A rarity becomes the list of its cards here, once, at parsing. The weight belongs to the
    // drop as a whole: a weight of 5 on a rarity with ten cards is 5 for all of them together, not
    // for each.
    if (json.contains("Rarity")) return {weight, CardsOf(ReadRarity(json["Rarity"])), json.at("DuplicatePoints")};
    if (json.contains("Card")) return {weight, {ReadCard(json["Card"])}, json.at("DuplicatePoints")};
    // A fixed content has no "DuplicatePoints", which both kinds of card drop require.
    return {.Weight = weight, .Gives = ReadContent(json.at("Gives"))};
}

void AddMarble(TitleContent& title, const Json& json) {
    // The marble's entry is itself read as a content, so it must not have a key such as
    // "Currency", which would be taken first. That is why its price goes under "PaidIn".
    const auto marble = ReadContent(json).ReadAsMarble();
    title.Shops.MarbleShop.push_back(
        {marble.Type, marble.SecondaryId, ReadCurrency(json.at("PaidIn")), json.at("Single"), json.at("Multi")});
    // Drops are kept by type alone, so entries of one type that feature different cards share the
    // drops of the last one read.
    title.MarbleDrops[marble.Type] = ReadEach(json.at("Drops"), ReadDrop);
}

MatchRules ReadMatchRules(const Json& json) {
    const auto readDeltas = [](const Json& deltas) {
        return StatDeltaInfo{deltas.at("Win"), deltas.at("Draw"), deltas.at("Loss")};
    };
    // The timeline holds this one event. Its kind and factor are fixed here, and only its time
    // comes from the text.
    return {.Seconds = json.at("Seconds"),
            .TimelineEvents = {{TimelineEventType::ElixirUp_2x, F64(2), json.at("DoubleElixirAt")}},
            .Trophies = readDeltas(json.at("Trophies")),
            .PassPoints = readDeltas(json.at("PassPoints")),
            .Coins = readDeltas(json.at("Coins"))};
}

} // namespace

TitleContent TitleContent::Parse(std::string_view text) {
    const Json json = Json::parse(text);

    TitleContent title;
    // Taken from the raw text, not from what was parsed, so even a change of spacing gives another
    // fingerprint.
    title.Fingerprint = Sha256Hex(text);
    title.NewPlayer = ReadNewPlayer(json.at("NewPlayer"));
    title.Shops.CoinShop = ReadEach(json.at("CoinShop"), ReadShopItem);
    title.Shops.PassShop = ReadShopItem(json.at("PassShop"));
    title.Offers = ReadOffers(json.at("Offers"));
    // A plain loop, because each entry adds to two places, the shop and the table of drops.
    for (const Json& marble : json.at("Marbles")) AddMarble(title, marble);
    title.CoinsPerSparePoint = json.at("CoinsPerSparePoint");
    title.PassRoad = ReadEach(json.at("PassRoad"), [](const Json& step) {
        return PassContentHolder{ReadContent(step.at("Free")), ReadContent(step.at("Premium"))};
    });
    title.TrophyRoad = ReadEach(json.at("TrophyRoad"), ReadContent);
    title.News =
        ReadEach(json.at("News"), [](const Json& item) { return TitleNewsItem{item.at("Title"), item.at("Body")}; });
    title.Matches = ReadMatchRules(json.at("Matches"));
    return title;
}

} // namespace vexa::services
