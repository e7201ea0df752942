/*
 * Names the paths that `HttpBackendClient` posts to and the header that carries its session token.
 */
#pragma once

#include <string_view>

/// The paths and the header of the backend's HTTPS interface.
namespace vexa::BackendProtocol {

// Each path begins with a slash because the client joins it directly to the domain.
inline constexpr std::string_view LoginWithGooglePlayGamesServices = "/Client/LoginWithGooglePlayGamesServices";
inline constexpr std::string_view LoginWithPlayFab = "/Client/LoginWithPlayFab";
inline constexpr std::string_view LoginWithGameCenter = "/Client/LoginWithGameCenter";
inline constexpr std::string_view UnlinkAndroidDeviceID = "/Client/UnlinkAndroidDeviceID";
inline constexpr std::string_view GetTitleNews = "/Client/GetTitleNews";
inline constexpr std::string_view GetEntityToken = "/Authentication/GetEntityToken";
inline constexpr std::string_view GetLeaderboard = "/Leaderboard/GetLeaderboard";
inline constexpr std::string_view ExecuteFunction = "/CloudScript/ExecuteFunction";

// Sent only when the client has a token to send, so login requests go without it.
inline constexpr std::string_view TokenHeader = "X-EntityToken";

} // namespace vexa::BackendProtocol
