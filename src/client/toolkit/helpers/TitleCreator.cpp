/*
 * Builds display titles from enum values and amounts. Counted titles share one plural rule, while
 * marble types and pictures are looked up by value.
 */
#include "client/toolkit/helpers/TitleCreator.h"

#include "core/Errors.h"

#include <fmt/format.h>

#include <array>

namespace vexa {
namespace {

// Indexed by the numeric value of the picture's id, so the order here must follow the enum.
constexpr std::array PictureNames = {"Diamond", "Star",  "Fire", "Yurra", "Bayu",  "Visa", "Ospo", "Ark",
                                     "Aros",    "Flikk", "Jade", "Mars",  "Fiona", "Duke", "Ivan"};

// Only exactly 1 is singular: 1 gives "1 Marble", 0 gives "0 Marbles".
std::string Counted(int amount, std::string_view thing) {
    return fmt::format("{} {}{}", amount, thing, amount == 1 ? "" : "s");
}

} // namespace

std::string TitleCreator::CurrencyTitle(CurrencyType currency, int amount) {
    return Counted(amount, ToString(currency));
}

std::string TitleCreator::MarbleCountTitle(MarbleType, int amount) {
    return Counted(amount, "Marble");
}

std::string TitleCreator::MarbleTypeTitle(MarbleType marble) {
    switch (marble) {
    case MarbleType::Friend: return "Friend Marble";
    case MarbleType::Special: return "Special Marble";
    case MarbleType::PickUp: return "Pickup Marble";
    case MarbleType::Seasonal: return "Seasonal Marble";
    }
    throw ArgumentOutOfRange("mt");
}

std::string TitleCreator::ProfilePictureTitle(ProfilePictureId picture) {
    // A negative id would become a huge index here, so the single upper bound below rejects it
    // too.
    const auto index = static_cast<size_t>(picture);
    return fmt::format("{} Icon", index < PictureNames.size() ? PictureNames[index] : "error picture");
}

} // namespace vexa
