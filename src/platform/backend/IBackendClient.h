#pragma once

#include "core/Task.h"
#include "platform/backend/BackendRecords.h"
#include "platform/backend/PlayFabError.h"

#include <variant>

namespace vexa {

template <class T>
using BackendResult = std::variant<T, PlayFabError>;

/// Everything that the game asks of its backend. Each call is one attempt, always ends, and never throws. A login or
/// a renewed token opens the session that later calls use.
class IBackendClient {
public:
    template <class T>
    using Answer = Task<BackendResult<T>>;

    virtual ~IBackendClient() = default;

    virtual bool IsEntityLoggedIn() const = 0;

    virtual Answer<LoginResult> LoginWithGooglePlayGamesServices(LoginWithGooglePlayGamesServicesRequest request) = 0;
    virtual Answer<LoginResult> LoginWithPlayFab(LoginWithPlayFabRequest request) = 0;
    virtual Answer<LoginResult> LoginWithGameCenter(LoginWithGameCenterRequest request) = 0;
    virtual Answer<GetEntityTokenResponse> GetEntityToken(GetEntityTokenRequest request) = 0;
    virtual Answer<UnlinkAndroidDeviceIDResult> UnlinkAndroidDeviceID(UnlinkAndroidDeviceIDRequest request) = 0;
    virtual Answer<GetTitleNewsResult> GetTitleNews(GetTitleNewsRequest request) = 0;
    virtual Answer<GetEntityLeaderboardResponse> GetLeaderboard(GetEntityLeaderboardRequest request) = 0;
    virtual Answer<ExecuteFunctionResult> ExecuteFunction(ExecuteFunctionRequest request) = 0;
};

} // namespace vexa
