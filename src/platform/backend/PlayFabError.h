#pragma once

#include <string>

namespace vexa {

/// The backend's error codes that we name; any other number may arrive too.
enum class PlayFabErrorCode : int {
    Unknown = 1,
    ConnectionError = 2,
    JsonParseError = 3,
    UnkownError = 500,
    InvalidParams = 1000,
    AccountNotFound = 1001,
    InvalidUsernameOrPassword = 1003,
    UnknownError = 1039,
    BodyTooLarge = 1068,
    NotAuthenticated = 1074,
    NotAuthorized = 1089,
    ApiNotFound = 1120,
    EntityTokenInvalid = 1335,
    EntityTokenExpired = 1336,
    FunctionNotFound = 1337,
    LeaderboardNotFound = 1567,
};

/// Why a call to the backend failed.
struct PlayFabError {
    PlayFabErrorCode Error = PlayFabErrorCode::Unknown;
    std::string ErrorMessage = {};

    /// The code and the message, for logs and toasts.
    std::string GenerateErrorReport() const {
        return "Error " + std::to_string(static_cast<int>(Error)) + (ErrorMessage.empty() ? "" : ": " + ErrorMessage);
    }

    bool operator==(const PlayFabError&) const = default;
};

} // namespace vexa
