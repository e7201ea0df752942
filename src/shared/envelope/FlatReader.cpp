/*
 * Copies a FlatBuffers buffer out into the program's own records. The buffer is verified as a
 * whole first; then `FlatReader` walks it from the root table, where the `Read` of a table calls
 * the `Read` of its fields, and values with limits pass `Checked` on the way. Lists and texts draw
 * on one byte budget, so a reader serves one buffer. A refused value throws through the levels
 * above it and ends the reading of a root, except in a match history, which catches it at each
 * replay.
 */
#include "shared/RecordChecks.h"
#include "shared/envelope/Envelope.h"
#include "shared/envelope/Records_generated.h"
#include "shared/envelope/RootRecords.h"

namespace vexa {
namespace {

// Verifying a buffer covers offsets and sizes, not the numbers behind an enum. The cast takes any
// number that is stored, so refusing one is left to `Checked`.
template <class Enum, class Stored>
Enum As(Stored value) {
    return Checked(static_cast<Enum>(value));
}

/// Copies a verified buffer out into records, refusing the values that cannot exist.
class FlatReader {
    // Picks the conversion by how a list hands out its elements: structs, tables and texts come as
    // pointers, enumerators still need their check, and plain numbers pass as they are.
    template <class Stored>
    auto ReadItem(Stored item) {
        if constexpr (std::is_pointer_v<Stored>) {
            return Read(*item);
        } else if constexpr (std::is_enum_v<Stored>) {
            return Read(item);
        } else {
            return item;
        }
    }

public:
    // A null pointer is a field that the buffer leaves out, and becomes an empty optional. Lists
    // do not come here, as the overload below is the more specialised one for them.
    template <class Stored>
    auto Read(const Stored* field) {
        return field ? std::optional(Read(*field)) : std::nullopt;
    }

    // Keeps a missing list apart from an empty one, which still goes through the copying below.
    // `Item` is found without evaluating the call, so a null `list` does no harm there.
    template <class Stored>
    auto Read(const flatbuffers::Vector<Stored>* list) {
        using Item = decltype(ReadItem(list->Get(0)));
        if (!list) {
            return OptionalList<Item>();
        }

        // Charged before the memory is reserved. The price is the size of the copies, not of the
        // stored elements: 1000 numbers of type `int32_t` cost 4000 bytes, while a list of texts
        // pays `sizeof(std::string)` for each one and then for its characters.
        Spend(list->size() * sizeof(Item));
        std::vector<Item> items;
        items.reserve(list->size());
        for (const auto item : *list) {
            items.push_back(ReadItem(item));
        }
        return OptionalList(std::move(items));
    }

    std::string Read(const flatbuffers::String& text) {
        Spend(text.size());
        return text.str();
    }

    // Two checks: the type has to pass as an enumerator, then the content is judged as a whole,
    // with its ids and count beside the type.
    Content Read(const flat::Content& content) {
        return Checked<Content>(
            {As<ContentType>(content.type()), content.content_id(), content.secondary_id(), content.count()});
    }

    Cost Read(const flat::Cost& cost) { return Checked<Cost>({As<CurrencyType>(cost.type()), cost.price()}); }

    ShopItem Read(const flat::ShopItem& item) { return {Read(item.content()), Read(item.cost())}; }

    // The inner braces fill the `ShopItem` part of the record. The stored struct has no such
    // nesting and keeps content, cost and count side by side.
    PurchasableShopItem Read(const flat::PurchasableShopItem& item) {
        return {{Read(item.content()), Read(item.cost())}, item.purchases_remaining()};
    }

    MarbleShopItem Read(const flat::MarbleShopItem& item) {
        const MarbleShopItem offer{As<MarbleType>(item.marble_type()), item.secondary_id(),
                                   As<CurrencyType>(item.currency_type()), item.single_cost(), item.multi_cost()};
        // The offer holds a marble type and a secondary id but no `Content`, so the content that
        // it would sell as a single item is built and checked in its place.
        CheckPossible(offer.SingleMarbleItem().Content);
        return offer;
    }

    PlayerGiftInfo Read(const flat::PlayerGiftInfo& gift) {
        return {gift.unique_gift_num(), Read(gift.content()), As<MessageType>(gift.message_type())};
    }

    TeamMember Read(const flat::TeamMember& member) {
        return Checked<TeamMember>({As<EIT>(member.entity_item_type()), member.skin()});
    }

    Condition Read(const flat::Condition& condition) {
        return {As<ConditionType>(condition.type()), As<OperationType>(condition.operation()), condition.bound0(),
                condition.bound1()};
    }

    FlatDate Read(const flat::FlatDate& date) {
        return {date.year(), date.month(), date.day(), date.hour(), date.minute(), date.second()};
    }

    IndexRange Read(const flat::IndexRange& range) { return {range.start_index(), range.end_index()}; }

    PassContentHolder Read(const flat::PassContentHolder& step) {
        return {Read(step.free_content()), Read(step.premium_content())};
    }

    TitleGiftInfo Read(const flat::TitleGiftInfo& gift) {
        return {{gift.unique_gift_num(), Read(gift.content()), As<MessageType>(gift.message_type())},
                Read(gift.condition())};
    }

    // The designators must follow the order in which the record declares its fields, or this does
    // not compile. A new field needs a line here and an argument at the matching place in the
    // writer.
    FlatGetDataResult Read(const flat::FlatGetDataResult& data) {
        return {
            .EntityItems = Read(data.entity_items()),
            .Currencies = Read(data.currencies()),
            .CurrentTrophies = data.current_trophies(),
            .HighestTrophies = data.highest_trophies(),
            .PassPoints = data.pass_points(),
            .PassPurchased = data.pass_purchased(),
            .ExperiencePoints = data.experience_points(),
            .TotalWins = data.total_wins(),
            .DisplayName = Read(data.display_name()),
            .ProfilePictureIds = Read(data.profile_picture_ids()),
            .ProfilePictureId = Read(data.profile_picture_id()),
            .UnlockedFreePassElements = Read(data.unlocked_free_pass_elements()),
            .UnlockedPremPassElements = Read(data.unlocked_prem_pass_elements()),
            .Teams = Read(data.teams()),
            .TeamIndex = data.team_index(),
            .StandardStore = Read(data.standard_store()),
            .MarbleShop = Read(data.marble_shop()),
            .CoinShop = Read(data.coin_shop()),
            .PassShop = Read(data.pass_shop()),
            .Marbles = Read(data.marbles()),
            .UnlockedTrophyElements = Read(data.unlocked_trophy_elements()),
            .Friends = Read(data.friends()),
            .Invitations = Read(data.invitations()),
            .FavoriteEntityItem = As<EIT>(data.favorite_entity_item()),
            .EntityCount = data.entity_count(),
            .UnopenedGiftData = Read(data.unopened_gift_data()),
            .LastPassRewardUploadTime = Read(data.last_pass_reward_upload_time()),
            .LastTrophyRewardUploadTime = Read(data.last_trophy_reward_upload_time()),
            .TicketId = Read(data.ticket_id()),
            .Assignment = Read(data.assignment()),
            .TutorialFinished = data.tutorial_finished(),
            .MatchesEndedForNothing = data.matches_ended_for_nothing(),
            .ToldMatchesEndedForNothing = data.told_matches_ended_for_nothing(),
        };
    }

    // The skins are read before the check runs, so it sees the complete card.
    EntityItemInstance Read(const flat::EntityItemInstance& card) {
        return Checked<EntityItemInstance>({As<EIT>(card.entity_item_type()), card.level(), card.level_points(),
                                            card.times_used(), Read(card.skins())});
    }

    // A team is made by its constructor from the list, not filled field by field like the records
    // around it.
    Team Read(const flat::Team& team) { return Team(Read(team.team_members())); }

    StandardStore Read(const flat::StandardStore& store) { return {Read(store.shop_groups())}; }

    StandardShopGroup Read(const flat::StandardShopGroup& group) {
        return {Read(group.shop_items()), As<StandardShopType>(group.shop_type()), Read(group.expiration_time())};
    }

    MarbleStock Read(const flat::MarbleStock& stock) { return {Read(stock.marbles())}; }

    ProfilePictureStock Read(const flat::ProfilePictureStock& stock) { return {Read(stock.profile_picture_ids())}; }

    PassRoadInfo Read(const flat::PassRoadInfo& road) {
        return {road.current_pass_id(), road.premium_pass_id(), Read(road.unlocked_free_elements()),
                Read(road.unlocked_prem_elements())};
    }

    TrophyRoadInfo Read(const flat::TrophyRoadInfo& road) { return {Read(road.unlocked_trophy_elements())}; }

    GiftMailBox Read(const flat::GiftMailBox& box) { return {Read(box.unopened_gifts()), Read(box.opened_gifts())}; }

    TitleGiftData Read(const flat::TitleGiftData& gifts) {
        return {Read(gifts.last_updated()), Read(gifts.available_gifts())};
    }

    TitlePassData Read(const flat::TitlePassData& road) {
        return {Read(road.pass_content()), Read(road.last_pass_reward_upload_time())};
    }

    TitleShopData Read(const flat::TitleShopData& shops) {
        return {Read(shops.marble_shop()), Read(shops.coin_shop()), Read(shops.pass_shop())};
    }

    TitleTrophyData Read(const flat::TitleTrophyData& road) {
        return {Read(road.trophy_content()), Read(road.last_trophy_reward_upload_time())};
    }

    PlayerObject0 Read(const flat::PlayerObject0& object) {
        return {
            .ProfilePictureId = Read(object.profile_picture_id()),
            .Teams = Read(object.teams()),
            .TeamIndex = object.team_index(),
            .LoginPrevious = Read(object.login_previous()),
            .LoginRecent = Read(object.login_recent()),
            .Latitude = object.latitude(),
            .Longitude = object.longitude(),
            .FavoriteEntityItem = As<EIT>(object.favorite_entity_item()),
            .EntityCount = object.entity_count(),
        };
    }

    PlayerObject1 Read(const flat::PlayerObject1& object) {
        return {Read(object.friends()), Read(object.invitations())};
    }

    PlayerObject2 Read(const flat::PlayerObject2& object) { return {Read(object.team_member_entity_items())}; }

    MatchHistoryEntry Read(const flat::MatchHistoryEntry& history) { return {Read(history.matches())}; }

    // One refused event, tick or team member refuses the whole replay, since nothing in here
    // catches the error. `DeserializeMatchHistory` relies on that to drop the replay as a unit.
    MatchReplayEntry Read(const flat::MatchReplayEntry& replay) {
        return Checked<MatchReplayEntry>({
            .Version = replay.version(),
            .PlayerSide = replay.player_side(),
            .WinnerSide = replay.winner_side(),
            .Seconds = replay.seconds(),
            .Seed = replay.seed(),
            .TimelineEvents = Read(replay.timeline_events()),
            .EnemyDisplayName = Read(replay.enemy_display_name()),
            .EnemyTrophies = replay.enemy_trophies(),
            .EnemyProfilePictureId = Read(replay.enemy_profile_picture_id()),
            .PlayerTeam = Read(replay.player_team()),
            .EnemyTeam = Read(replay.enemy_team()),
            .GameTicks = Read(replay.game_ticks()),
        });
    }

    TeamMemberEntry Read(const flat::TeamMemberEntry& member) {
        return Checked<TeamMemberEntry>({As<EIT>(member.entity_item_type()), member.level(), member.skin()});
    }

    // The event type is passed on as stored, without `As`; the check of the whole event is the one
    // it gets.
    TimelineEventEntry Read(const flat::TimelineEventEntry& event) {
        return Checked<TimelineEventEntry>({event.timeline_event_type(), event.magnitude(), event.at_seconds()});
    }

    GameTickEntry Read(const flat::GameTickEntry& tick) { return {tick.game_tick_index(), Read(tick.inputs())}; }

    // Takes the enumerator by value, so single fields and the items of a picture list end up at
    // the same check.
    ProfilePictureId Read(flat::ProfilePictureId picture) { return As<ProfilePictureId>(picture); }

private:
    /// Many offsets may point at one long list, so a small buffer could be copied out into gigabytes.
    void Spend(size_t bytes) {
        // Compared before subtracting, because an unsigned budget would wrap around to a huge one.
        if (bytes > _bytesLeft) {
            throw RecordError("The record is too large");
        }
        _bytesLeft -= bytes;
    }

    // Starts at 16 MiB and is never refilled. In a match history the replays share it, and what a
    // left-out replay had spent stays spent.
    size_t _bytesLeft = MaxInflatedSize;
};

/// The generated table that a root record is stored as.
template <class Root>
struct TableOf;

// Generated accessors follow offsets without checking them, so nothing may read the buffer before
// this has passed. The result points into `buffer`, which has to outlive it.
template <class Table>
const Table& VerifiedRoot(std::span<const uint8_t> buffer) {
    // The null argument means that no file identifier is expected; the writer adds none.
    if (!flatbuffers::Verifier(buffer.data(), buffer.size()).VerifyBuffer<Table>(nullptr)) {
        throw RecordError("The buffer is damaged or cut short");
    }
    return *flatbuffers::GetRoot<Table>(buffer.data());
}

} // namespace

template <class Root>
Root ReadFlatBuffer(std::span<const uint8_t> buffer) {
    // A new reader for each call gives each record the full budget.
    return FlatReader().Read(VerifiedRoot<typename TableOf<Root>::Type>(buffer));
}

MatchHistoryEntry DeserializeMatchHistory(std::string_view text, const LeftOutReplay& leftOut) {
    // Kept in a variable because `stored` points into it until the last replay is copied.
    const std::vector<uint8_t> buffer = Decompress(FromBase64(text));
    const auto* stored = VerifiedRoot<flat::MatchHistoryEntry>(buffer).matches();
    FlatReader reader;
    // A history without a list goes through the reader as well, which keeps it absent instead of
    // turning it into an empty list.
    if (!stored) return {reader.Read(stored)};

    std::vector<MatchReplayEntry> matches;
    // Counts places in the stored list, not in the result: if the second of three replays is
    // refused, `leftOut` hears 1 and `matches` ends up with two entries in their old order.
    for (flatbuffers::uoffset_t index = 0; index < stored->size(); ++index) {
        try {
            // The replay is read completely before it is appended, so a refused one leaves nothing
            // behind. Errors of other types are not caught and end the whole reading.
            matches.push_back(reader.Read(*stored->Get(index)));
        } catch (const RecordError& why) {
            leftOut(index, why);
        }
    }
    return {OptionalList(std::move(matches))};
}

// Ties a record to the table of the same name in `flat` and instantiates its reader here.
// Envelope.h only declares the template, so a root that is not in the list has no reader to link
// against. The specialisation has to come before the instantiation that uses it.
#define READABLE(Root)                                                                                                 \
    template <>                                                                                                        \
    struct TableOf<Root> {                                                                                             \
        using Type = flat::Root;                                                                                       \
    };                                                                                                                 \
    template Root ReadFlatBuffer<Root>(std::span<const uint8_t>);
VEXA_ROOT_RECORDS(READABLE)

} // namespace vexa
