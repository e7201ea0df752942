#pragma once

#include "core/Clock.h"

#include <optional>
#include <string>
#include <vector>

// The requests and answers of the backend's own operations.

namespace vexa {

struct EntityKey {
    std::string Id;
    std::string Type;
};

/// Credentials from an earlier session.
struct PlayFabAuthenticationContext {
    std::string EntityId;
    std::string EntityToken;
    std::string EntityType;
    std::string PlayFabId;
};

struct GetEntityTokenRequest {
    EntityKey Entity;

    /// Takes the place of the current session for this call; only its token is sent.
    std::optional<PlayFabAuthenticationContext> AuthenticationContext = {};
};

struct GetEntityTokenResponse {
    EntityKey Entity;
    std::string EntityToken;
    std::optional<Clock::TimePoint> TokenExpiration = {};
};

struct LoginWithGooglePlayGamesServicesRequest {
    std::string ServerAuthCode;
    bool CreateAccount = false;
    std::string TitleId = {};
};

struct LoginWithPlayFabRequest {
    std::string Username;
    std::string Password;
};

struct LoginWithGameCenterRequest {
    std::string PlayerId;
    bool CreateAccount = false;
    std::string TitleId = {};
};

struct LoginResult {
    std::string PlayFabId;
    GetEntityTokenResponse EntityToken;
};

struct UnlinkAndroidDeviceIDRequest {};

struct UnlinkAndroidDeviceIDResult {};

struct GetTitleNewsRequest {};

struct TitleNewsItem {
    std::string Title;
    std::string Body;
    Clock::TimePoint Timestamp;
};

struct GetTitleNewsResult {
    std::vector<TitleNewsItem> News;
};

struct GetEntityLeaderboardRequest {
    std::string LeaderboardName;
    int PageSize = 0;
    int StartingPosition = 1;
};

struct EntityLeaderboardEntry {
    int Rank = 0;
    std::vector<std::string> Scores;
    EntityKey Entity;
    std::string Metadata;
};

struct GetEntityLeaderboardResponse {
    std::vector<EntityLeaderboardEntry> Rankings;
};

struct ExecuteFunctionRequest {
    std::string FunctionName;

    /// JSON text.
    std::string FunctionParameter;
};

struct ExecuteFunctionResult {
    /// JSON text; "null" if the function returned nothing.
    std::string FunctionResult;
    int ExecutionTimeMilliseconds = 0;
};

} // namespace vexa
