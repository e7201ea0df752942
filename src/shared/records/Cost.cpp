/*
 * Names a currency from a table that must keep the order of the enum.
 */
#include "shared/records/Cost.h"

#include "shared/records/EnumName.h"

namespace vexa {

std::string ToString(CurrencyType currency) {
    static constexpr std::string_view Names[CurrencyTypeCount] = {"Coin", "Gem", "FriendPoint"};
    return EnumName(currency, Names);
}

} // namespace vexa
