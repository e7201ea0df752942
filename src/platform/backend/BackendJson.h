#pragma once

#include "platform/backend/BackendRecords.h"

#include <nlohmann/json.hpp>

// The JSON forms of the backend's records, for both ends of the line. Reading throws if a field is missing or has
// the wrong type. Include this from .cpp files only.

namespace vexa {

/// Parses JSON that came from outside. Throws if it is malformed, or nested so deeply that copying or printing it
/// could exhaust the stack.
nlohmann::json ParseForeignJson(std::string_view text);

/// Prints JSON; bytes that are not UTF-8 become replacement characters.
std::string PrintJson(const nlohmann::json& json);

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(EntityKey, Id, Type)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(GetEntityTokenRequest, Entity)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LoginWithGooglePlayGamesServicesRequest, ServerAuthCode, CreateAccount, TitleId)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LoginWithPlayFabRequest, Username, Password)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LoginWithGameCenterRequest, PlayerId, CreateAccount, TitleId)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(GetEntityLeaderboardRequest, LeaderboardName, PageSize, StartingPosition)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(EntityLeaderboardEntry, Rank, Scores, Entity, Metadata)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(GetEntityLeaderboardResponse, Rankings)

void to_json(nlohmann::json& json, const GetEntityTokenResponse& response);
void from_json(const nlohmann::json& json, GetEntityTokenResponse& response);
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LoginResult, PlayFabId, EntityToken)

void to_json(nlohmann::json& json, const TitleNewsItem& item);
void from_json(const nlohmann::json& json, TitleNewsItem& item);
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(GetTitleNewsResult, News)

void to_json(nlohmann::json& json, const ExecuteFunctionRequest& request);
void from_json(const nlohmann::json& json, ExecuteFunctionRequest& request);
void to_json(nlohmann::json& json, const ExecuteFunctionResult& result);
void from_json(const nlohmann::json& json, ExecuteFunctionResult& result);

template <class Record>
    requires std::is_empty_v<Record>
void to_json(nlohmann::json& json, const Record&) {
    json = nlohmann::json::object();
}

inline void from_json(const nlohmann::json&, UnlinkAndroidDeviceIDResult&) {}

} // namespace vexa
