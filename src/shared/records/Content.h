/*
 * Describes anything that can be given to a player as a type tag and three numbers. The tag
 * decides what the numbers mean: the factories fill them in for one type each, and the `ReadAs`
 * methods cast them back. As every type has the same layout, one list can hold mixed contents and
 * compare them field by field.
 */
#pragma once

#include "shared/records/Cost.h"
#include "shared/records/EIT.h"
#include "shared/records/ProfilePictureId.h"

#include <string>

namespace vexa {

enum class ContentType : uint8_t {
    Empty,
    NewEntityItem,
    EntityItemPoints,
    Currency,
    Marble,
    Skin,
    Pass,
    ProfilePicture,
};

enum class MarbleType : uint8_t { Friend, Special, PickUp, Seasonal };

std::string ToString(MarbleType marble);

/// What a reward, a purchase or a stock entry gives. The factories show what the fields mean for each type.
struct Content {
private:
    // Brings the different id enums to the one width of the id fields. A value must fit 16 bits,
    // or the cast would cut it.
    template <class Enum>
    static constexpr uint16_t Id(Enum value) {
        return static_cast<uint16_t>(value);
    }

public:
    // The factories fill these four fields by position, so their order must not change without
    // them.
    ContentType Type = ContentType::Empty;
    // The number of a card, currency, marble type, pass or portrait, depending on `Type`.
    uint16_t ContentId = 0;
    // The skin's number for a skin, and for a marble a detail that depends on its type; the other
    // factories leave it 0.
    uint16_t SecondaryId = 0;
    // The factories for a new card, a skin, a pass and a portrait set it to 1.
    int32_t Count = 0;

    static constexpr Content Empty() { return {}; }
    static constexpr Content NewEntityItem(EIT eit) { return {ContentType::NewEntityItem, Id(eit), 0, 1}; }
    static constexpr Content EntityItemPoints(EIT eit, int count) {
        return {ContentType::EntityItemPoints, Id(eit), 0, count};
    }
    static constexpr Content Currency(CurrencyType currency, int count) {
        return {ContentType::Currency, Id(currency), 0, count};
    }
    static constexpr Content Marble(MarbleType marble, uint16_t secondaryId, int count) {
        return {ContentType::Marble, Id(marble), secondaryId, count};
    }
    // The featured card travels in `SecondaryId`: two marbles for `s_Beam` become `ContentId` 2
    // (`PickUp`), `SecondaryId` 21 and `Count` 2.
    static constexpr Content PickupMarble(EIT featured, int count) {
        return Marble(MarbleType::PickUp, Id(featured), count);
    }
    static constexpr Content Skin(EIT eit, uint16_t id) { return {ContentType::Skin, Id(eit), id, 1}; }
    static constexpr Content Pass(uint16_t id) { return {ContentType::Pass, id, 0, 1}; }
    static constexpr Content ProfilePicture(uint16_t id) { return {ContentType::ProfilePicture, id, 0, 1}; }
    // `Id` yields a plain number, so the call picks the overload above and not this one again.
    static constexpr Content ProfilePicture(ProfilePictureId picture) { return ProfilePicture(Id(picture)); }

    struct AsPoints {
        EIT EntityItemType;
        int Count;
    };
    struct AsCurrency {
        CurrencyType Type;
        int Count;
    };
    struct AsMarble {
        MarbleType Type;
        uint16_t SecondaryId;
        int Count;
    };
    struct AsSkin {
        EIT EntityItemType;
        uint16_t Skin;
    };

    // The readers do not check `Type`.
    EIT ReadAsNewEntityItem() const { return static_cast<EIT>(ContentId); }
    AsPoints ReadAsEntityItemPoints() const { return {static_cast<EIT>(ContentId), Count}; }
    AsCurrency ReadAsCurrency() const { return {static_cast<CurrencyType>(ContentId), Count}; }
    AsMarble ReadAsMarble() const { return {static_cast<MarbleType>(ContentId), SecondaryId, Count}; }
    // The reverse of `Skin`: skin 2 of `t_Jade` is stored as `ContentId` 8 and `SecondaryId` 2.
    AsSkin ReadAsSkin() const { return {static_cast<EIT>(ContentId), SecondaryId}; }
    uint16_t ReadAsPass() const { return ContentId; }
    ProfilePictureId ReadAsProfilePicture() const { return static_cast<ProfilePictureId>(ContentId); }

    /// The card of a new card, of points or of a skin. Throws std::invalid_argument for any other type.
    EIT EntityItemType() const;

    std::string ToDebugString() const;
    /// A short text for shop labels.
    std::string ToDisplayString() const;

    // The count takes part, so two stacks of the same marble differ when their sizes do.
    bool operator==(const Content&) const = default;
};

} // namespace vexa
