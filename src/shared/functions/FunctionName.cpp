/*
 * Converts between server functions and their names through one table. A name's position is its
 * enumerator's value, so the table must keep the order of FunctionName.
 */
#include "shared/functions/FunctionName.h"

#include "shared/records/EnumName.h"

#include <algorithm>

namespace vexa {
namespace {

constexpr std::string_view Names[] = {
    "GetData",
    "SaveData",
    "GetTitleFilesData",
    "CreateMatchmakingTicket",
    "ManageFriends",
    "GetProfileSnapshots",
    "RunInventoryActions",
};

}

std::string ToString(FunctionName function) {
    return EnumName(function, Names);
}

std::optional<FunctionName> ParseFunctionName(std::string_view name) {
    // "SaveData" is found at position 1 and gives FunctionName::SaveData; an unknown name gives
    // nothing.
    const auto* found = std::ranges::find(Names, name);
    return found == std::end(Names) ? std::nullopt : std::optional(static_cast<FunctionName>(found - Names));
}

} // namespace vexa
