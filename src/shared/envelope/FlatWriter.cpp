/*
 * Builds the FlatBuffers buffer of a root record. `Flat` converts what is stored in place, which
 * is numbers, enumerators and structs, while `FlatWriter::Write` adds what is stored elsewhere and
 * referred to by an offset: texts, lists and tables. A table's children are written first and
 * their offsets handed to the generated function that creates it, so the buffer grows from the
 * leaves to the root. Absent fields become a zero offset or a null pointer, which leaves them out.
 * Nothing is checked here; that happens on reading.
 */
#include "shared/envelope/Envelope.h"
#include "shared/envelope/Records_generated.h"
#include "shared/envelope/RootRecords.h"

namespace vexa {
namespace {

using flatbuffers::Offset;

// Scalars and structs, which are stored in place.

template <std::integral T>
T Flat(T number) {
    return number;
}

// Enumerators are not `std::integral`, so each enum that occurs on its own or in a list needs an
// overload. The cast keeps the number, and the two enums must therefore number their enumerators
// alike.
flat::EIT Flat(EIT eit) {
    return static_cast<flat::EIT>(eit);
}

flat::ProfilePictureId Flat(ProfilePictureId picture) {
    return static_cast<flat::ProfilePictureId>(picture);
}

// The arguments follow the field order of the stored struct. The ids and the count are plain
// numbers, so swapping two of them would still compile.
flat::Content Flat(const Content& content) {
    return {static_cast<flat::ContentType>(content.Type), content.ContentId, content.SecondaryId, content.Count};
}

flat::Cost Flat(const Cost& cost) {
    return {static_cast<flat::CurrencyType>(cost.Type), cost.Price};
}

flat::ShopItem Flat(const ShopItem& item) {
    return {Flat(item.Content), Flat(item.Cost)};
}

// Chosen over the overload for `ShopItem` because it matches exactly; without it the remaining
// purchases would be lost.
flat::PurchasableShopItem Flat(const PurchasableShopItem& item) {
    return {Flat(item.Content), Flat(item.Cost), item.PurchasesRemaining};
}

flat::MarbleShopItem Flat(const MarbleShopItem& item) {
    return {static_cast<flat::MarbleType>(item.MarbleType), item.SecondaryId,
            static_cast<flat::CurrencyType>(item.CurrencyType), item.SingleCost, item.MultiCost};
}

flat::PlayerGiftInfo Flat(const PlayerGiftInfo& gift) {
    return {gift.UniqueGiftNum, Flat(gift.Content), static_cast<flat::MessageType>(gift.MessageType)};
}

flat::TeamMember Flat(const TeamMember& member) {
    return {Flat(member.EntityItemType), member.Skin};
}

flat::Condition Flat(const Condition& condition) {
    return {static_cast<flat::ConditionType>(condition.Type), static_cast<flat::OperationType>(condition.Operation),
            condition.Bound0, condition.Bound1};
}

flat::FlatDate Flat(const FlatDate& date) {
    return {date.Year, date.Month, date.Day, date.Hour, date.Minute, date.Second};
}

flat::IndexRange Flat(const IndexRange& range) {
    return {range.StartIndex, range.EndIndex};
}

flat::PassContentHolder Flat(const PassContentHolder& step) {
    return {Flat(step.FreeContent), Flat(step.PremiumContent)};
}

// Stores the gift's own fields and its condition side by side. The reader puts the first three
// back into the nested gift part.
flat::TitleGiftInfo Flat(const TitleGiftInfo& gift) {
    return {gift.UniqueGiftNum, Flat(gift.Content), static_cast<flat::MessageType>(gift.MessageType),
            Flat(gift.Condition)};
}

/// A struct field that may be absent, as the pointer that a table's builder takes.
template <class T>
class StructField {
public:
    using Stored = decltype(Flat(std::declval<T>()));

    // Converts at once and keeps the result, since the builder wants the address of a stored
    // struct and `Flat` returns only a temporary.
    explicit StructField(const std::optional<T>& field) : _stored(field ? std::optional(Flat(*field)) : std::nullopt) {}

    // Null makes the builder leave the field out. Otherwise the pointer leads into this object,
    // which as a temporary argument lives until the table has been created and the struct copied.
    operator const Stored*() const { return _stored ? &*_stored : nullptr; }

private:
    std::optional<Stored> _stored;
};

/// Builds one buffer. Each `Write` adds a text, a list or a table, whose fields it gives in the order of their ids.
class FlatWriter {
public:
    // Writes the root with everything below it, then closes the buffer. The bytes are copied out
    // because the builder frees its memory along with the writer.
    template <class Root>
    std::vector<uint8_t> Finish(const Root& root) {
        _builder.Finish(Write(root));
        return {_builder.GetBufferPointer(), _builder.GetBufferPointer() + _builder.GetSize()};
    }

private:
    // A zero offset tells the builder to leave the field out, so an absent value reads back as
    // absent.
    template <class T>
    auto Write(const std::optional<T>& field) {
        return field ? Write(*field) : 0;
    }

    // Only an absent list is left out. An empty one is written with length 0, so the two stay
    // different after reading.
    template <class T>
    auto Write(const OptionalList<T>& list) {
        return list.IsAbsent() ? 0 : WriteList(std::span(list));
    }

    // Stores a list in place if `Flat` accepts its items, and as a list of offsets otherwise.
    // Adding a `Flat` overload for a type thus changes how its lists are stored, which must agree
    // with the schema.
    template <class T>
    auto WriteList(std::span<const T> list) {
        if constexpr (requires { Flat(list[0]); }) {
            std::vector<decltype(Flat(list[0]))> items;
            std::ranges::transform(list, std::back_inserter(items), [](const T& item) { return Flat(item); });
            // Structs need the call that respects their alignment; numbers and enumerators go in
            // as plain scalars.
            if constexpr (std::is_class_v<T>) {
                return _builder.CreateVectorOfStructs(items);
            } else {
                return _builder.CreateVector(items);
            }
        } else {
            // Each item is written completely before the list is begun, because FlatBuffers does
            // not allow one object to be started inside another.
            std::vector<decltype(Write(list[0]))> offsets;
            std::ranges::transform(list, std::back_inserter(offsets), [this](const T& item) { return Write(item); });
            return _builder.CreateVector(offsets);
        }
    }

    // An empty text is stored too, so it reads back as empty and not as absent.
    Offset<flatbuffers::String> Write(const std::string& text) { return _builder.CreateString(text); }

    // The nested `Write` calls are arguments, so they are finished before the table is started.
    // Their order among themselves is up to the compiler, so equal records may give different
    // bytes elsewhere; compare records, not buffers. Neighbours of one type, such as the current
    // and the highest trophies, can be swapped without an error.
    Offset<flat::FlatGetDataResult> Write(const FlatGetDataResult& data) {
        return flat::CreateFlatGetDataResult(
            _builder, Write(data.EntityItems), Write(data.Currencies), data.CurrentTrophies, data.HighestTrophies,
            data.PassPoints, data.PassPurchased, data.ExperiencePoints, data.TotalWins, Write(data.DisplayName),
            Write(data.ProfilePictureIds), Flat(data.ProfilePictureId), Write(data.UnlockedFreePassElements),
            Write(data.UnlockedPremPassElements), Write(data.Teams), data.TeamIndex, Write(data.StandardStore),
            Write(data.MarbleShop), Write(data.CoinShop), StructField(data.PassShop), Write(data.Marbles),
            Write(data.UnlockedTrophyElements), Write(data.Friends), Write(data.Invitations),
            Flat(data.FavoriteEntityItem), data.EntityCount, Write(data.UnopenedGiftData),
            StructField(data.LastPassRewardUploadTime), StructField(data.LastTrophyRewardUploadTime),
            Write(data.TicketId), Write(data.Assignment), data.TutorialFinished, data.MatchesEndedForNothing,
            data.ToldMatchesEndedForNothing);
    }

    Offset<flat::EntityItemInstance> Write(const EntityItemInstance& card) {
        return flat::CreateEntityItemInstance(_builder, Flat(card.EntityItemType), card.Level, card.LevelPoints,
                                              card.TimesUsed, Write(card.Skins));
    }

    // The members are not an `OptionalList`, so the list is written even when it is empty. The
    // item type is spelled out because it cannot be deduced through the conversion to a span.
    Offset<flat::Team> Write(const Team& team) {
        return flat::CreateTeam(_builder, WriteList<TeamMember>(team.TeamMembers));
    }

    Offset<flat::StandardStore> Write(const StandardStore& store) {
        return flat::CreateStandardStore(_builder, Write(store.ShopGroups));
    }

    // A group without an expiration time gets a null pointer there, and the field is left out.
    Offset<flat::StandardShopGroup> Write(const StandardShopGroup& group) {
        return flat::CreateStandardShopGroup(_builder, Write(group.ShopItems),
                                             static_cast<flat::StandardShopType>(group.ShopType),
                                             StructField(group.ExpirationTime));
    }

    Offset<flat::MarbleStock> Write(const MarbleStock& stock) {
        return flat::CreateMarbleStock(_builder, Write(stock.Marbles));
    }

    Offset<flat::ProfilePictureStock> Write(const ProfilePictureStock& stock) {
        return flat::CreateProfilePictureStock(_builder, Write(stock.ProfilePictureIds));
    }

    // The two pass ids are neighbours, so their order has to be kept by hand: current first, then
    // premium.
    Offset<flat::PassRoadInfo> Write(const PassRoadInfo& road) {
        return flat::CreatePassRoadInfo(_builder, road.CurrentPassId, road.PremiumPassId,
                                        Write(road.UnlockedFreeElements), Write(road.UnlockedPremElements));
    }

    Offset<flat::TrophyRoadInfo> Write(const TrophyRoadInfo& road) {
        return flat::CreateTrophyRoadInfo(_builder, Write(road.UnlockedTrophyElements));
    }

    Offset<flat::GiftMailBox> Write(const GiftMailBox& box) {
        return flat::CreateGiftMailBox(_builder, Write(box.UnopenedGifts), Write(box.OpenedGifts));
    }

    Offset<flat::TitleGiftData> Write(const TitleGiftData& gifts) {
        return flat::CreateTitleGiftData(_builder, StructField(gifts.LastUpdated), Write(gifts.AvailableGifts));
    }

    Offset<flat::TitlePassData> Write(const TitlePassData& road) {
        return flat::CreateTitlePassData(_builder, Write(road.PassContent), StructField(road.LastPassRewardUploadTime));
    }

    // The pass shop is a single optional struct, while the marble and coin shops are lists that
    // get offsets.
    Offset<flat::TitleShopData> Write(const TitleShopData& shops) {
        return flat::CreateTitleShopData(_builder, Write(shops.MarbleShop), Write(shops.CoinShop),
                                         StructField(shops.PassShop));
    }

    Offset<flat::TitleTrophyData> Write(const TitleTrophyData& road) {
        return flat::CreateTitleTrophyData(_builder, Write(road.TrophyContent),
                                           StructField(road.LastTrophyRewardUploadTime));
    }

    // Latitude comes before longitude, as in the reader; swapped, they would still compile.
    Offset<flat::PlayerObject0> Write(const PlayerObject0& object) {
        return flat::CreatePlayerObject0(_builder, Flat(object.ProfilePictureId), Write(object.Teams), object.TeamIndex,
                                         StructField(object.LoginPrevious), StructField(object.LoginRecent),
                                         object.Latitude, object.Longitude, Flat(object.FavoriteEntityItem),
                                         object.EntityCount);
    }

    Offset<flat::PlayerObject1> Write(const PlayerObject1& object) {
        return flat::CreatePlayerObject1(_builder, Write(object.Friends), Write(object.Invitations));
    }

    Offset<flat::PlayerObject2> Write(const PlayerObject2& object) {
        return flat::CreatePlayerObject2(_builder, Write(object.TeamMemberEntityItems));
    }

    // Each replay becomes a table of its own behind an offset, which lets
    // `DeserializeMatchHistory` read one without the others.
    Offset<flat::MatchHistoryEntry> Write(const MatchHistoryEntry& history) {
        return flat::CreateMatchHistoryEntry(_builder, Write(history.Matches));
    }

    // The player's team goes before the enemy's, and the side numbers before the seconds and the
    // seed. The reader assigns by name, so a slip in this order would show up only as wrong
    // values.
    Offset<flat::MatchReplayEntry> Write(const MatchReplayEntry& replay) {
        return flat::CreateMatchReplayEntry(_builder, replay.Version, replay.PlayerSide, replay.WinnerSide,
                                            replay.Seconds, replay.Seed, Write(replay.TimelineEvents),
                                            Write(replay.EnemyDisplayName), replay.EnemyTrophies,
                                            Flat(replay.EnemyProfilePictureId), Write(replay.PlayerTeam),
                                            Write(replay.EnemyTeam), Write(replay.GameTicks));
    }

    // Unlike `TeamMember`, this is a table and has no `Flat` overload, so lists of it take the
    // offset branch of `WriteList`.
    Offset<flat::TeamMemberEntry> Write(const TeamMemberEntry& member) {
        return flat::CreateTeamMemberEntry(_builder, Flat(member.EntityItemType), member.Level, member.Skin);
    }

    // The event type needs no cast, as the reader also passes it on unconverted.
    Offset<flat::TimelineEventEntry> Write(const TimelineEventEntry& event) {
        return flat::CreateTimelineEventEntry(_builder, event.TimelineEventType, event.Magnitude, event.AtSeconds);
    }

    Offset<flat::GameTickEntry> Write(const GameTickEntry& tick) {
        return flat::CreateGameTickEntry(_builder, tick.GameTickIndex, Write(tick.Inputs));
    }

    // The offsets that `Write` returns count only within this builder, so one writer makes one
    // buffer.
    flatbuffers::FlatBufferBuilder _builder;
};

} // namespace

template <class Root>
std::vector<uint8_t> WriteFlatBuffer(const Root& record) {
    return FlatWriter().Finish(record);
}

// Instantiates the template for each listed root, because its definition is visible in this file
// alone. The same list drives the reader, so a new root needs a `Write` here and a `Read` there.
#define WRITABLE(Root) template std::vector<uint8_t> WriteFlatBuffer(const Root&);
VEXA_ROOT_RECORDS(WRITABLE)

} // namespace vexa
