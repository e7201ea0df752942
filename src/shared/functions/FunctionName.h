#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vexa {

/// The backend's server functions. Each is called by its member's name.
enum class FunctionName {
    GetData,
    SaveData,
    GetTitleFilesData,
    CreateMatchmakingTicket,
    ManageFriends,
    GetProfileSnapshots,
    RunInventoryActions,
};

std::string ToString(FunctionName function);
std::optional<FunctionName> ParseFunctionName(std::string_view name);

} // namespace vexa
