/*
 * Puts a `Content` into words, in one form for debugging and one for shop labels, and extracts its
 * card. Both texts switch on `Type` before they read the ids, because the same number means
 * something else for each type. A type without a case of its own gets the error text, not an
 * exception.
 */
#include "shared/records/Content.h"

#include "shared/records/EnumName.h"

#include <stdexcept>

namespace vexa {
namespace {

constexpr const char* UnknownTypeText = "ERROR: ContentType not found";

}

std::string ToString(MarbleType marble) {
    // Must stay in the order of the enum.
    static constexpr std::string_view Names[] = {"Friend", "Special", "PickUp", "Seasonal"};
    return EnumName(marble, Names);
}

EIT Content::EntityItemType() const {
    // Without this check another type's id would pass for a card: the currency Gem is 1, and so is
    // `t_Yurra`.
    if (Type != ContentType::NewEntityItem && Type != ContentType::EntityItemPoints && Type != ContentType::Skin) {
        throw std::invalid_argument("This content names no card");
    }
    return static_cast<EIT>(ContentId);
}

std::string Content::ToDebugString() const {
    switch (Type) {
    case ContentType::Empty: return "Empty Content";
    case ContentType::NewEntityItem: return "NewUnit: " + ToString(EntityItemType());
    case ContentType::EntityItemPoints:
        return "UnitPoints: " + ToString(EntityItemType()) + ", Count: " + std::to_string(Count);
    case ContentType::Currency: return ToString(ReadAsCurrency().Type) + ": " + std::to_string(Count);
    case ContentType::Marble: return "Marble: " + ToString(ReadAsMarble().Type) + ", Count: " + std::to_string(Count);
    case ContentType::Skin: return "Skin: " + ToString(EntityItemType()) + ", Index: " + std::to_string(SecondaryId);
    default: return UnknownTypeText;
    }
}

std::string Content::ToDisplayString() const {
    switch (Type) {
    case ContentType::Empty: return "empty";
    case ContentType::NewEntityItem:
    // The count is left out, so a new card and points for it read alike.
    case ContentType::EntityItemPoints: return ToString(EntityItemType());
    case ContentType::Currency: return std::to_string(Count) + " " + ToString(ReadAsCurrency().Type);
    case ContentType::Marble:
        // For a pickup marble this number is the featured card, for example 21 for `s_Beam`.
        return ToString(ReadAsMarble().Type) + " Marble. SecondId: " + std::to_string(SecondaryId);
    case ContentType::Skin: return ToString(EntityItemType()) + ". Skin: " + std::to_string(SecondaryId);
    case ContentType::Pass: return "Vexa Pass";
    default: return UnknownTypeText;
    }
}

} // namespace vexa
