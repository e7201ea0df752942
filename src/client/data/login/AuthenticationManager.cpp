#include "client/data/login/AuthenticationManager.h"

#include "client/data/calls/EntityKeys.h"
#include "client/data/files/FileSaveManager.h"
#include "client/data/player/PlayerProfile.h"
#include "core/GameLog.h"
#include "shared/DateTimeExtensions.h"
#include "shared/functions/BackendKeys.h"

namespace vexa {

Task<LoadResult<>> AuthenticationManager::Login() {
    const LoadResult<LoginCredentials> login = co_await LoginInternal();
    if (login.IsError()) co_return login;

    const LoginCredentials& credentials = *login.Result;
    try {
        _files.SaveString(CachedLoginDataPath, credentials.ToJson());
    } catch (const std::runtime_error& error) {
        GameLog::Error("Cannot write the login cache: {}", error.what());
        co_return DorvoError::SetFileError;
    }
    _profile.SetPlayerIds(credentials.EntityId, credentials.EntityToken, credentials.PlayFabId);
    co_return LoadResult<>::SuccessResult();
}

Task<LoadResult<LoginCredentials>> AuthenticationManager::LoginInternal() {
    if (const auto cached = LoadCachedCredentials()) {
        if (auto renewed = co_await Renew(*cached); renewed.IsSuccess()) co_return renewed;
    }

    GameLog::Info("Logging in with Android");
    const LoadResult<LoginResult> login = co_await _platformAuth.Login();
    if (login.IsError()) {
        GameLog::Error("Login Failed: {}", login.ErrorString());
        co_return login;
    }
    const GetEntityTokenResponse& token = login.Result->EntityToken;
    co_return LoginCredentials{token.Entity.Id, token.EntityToken, login.Result->PlayFabId};
}

Task<LoadResult<LoginCredentials>> AuthenticationManager::Renew(LoginCredentials cached) {
    const GetEntityTokenRequest request{
        .Entity = IdToProfilesKey(cached.EntityId),
        .AuthenticationContext = PlayFabAuthenticationContext{cached.EntityId, cached.EntityToken,
                                                              BuiltInPfTypes::TitlePlayer, cached.PlayFabId},
    };
    const auto renewal = co_await _api.GetEntityTokenAsync(request);
    if (renewal.IsError()) {
        if (renewal.PlayFabError) GameLog::Error("{}", renewal.PlayFabError->GenerateErrorReport());
        if (renewal.DorvoError) GameLog::Error("{}", ToString(*renewal.DorvoError));
        co_return renewal;
    }

    const GetEntityTokenResponse& token = *renewal.Result;
    if (token.TokenExpiration) {
        GameLog::Info("The session lasts until {}",
                      ToIso8601(std::chrono::floor<std::chrono::seconds>(*token.TokenExpiration)));
    }
    co_return LoginCredentials{token.Entity.Id, token.EntityToken, cached.PlayFabId};
}

std::optional<LoginCredentials> AuthenticationManager::LoadCachedCredentials() const {
    try {
        if (_files.FileExists(CachedLoginDataPath))
            return LoginCredentials::FromJson(_files.LoadString(CachedLoginDataPath));
    } catch (const std::runtime_error& error) {
        GameLog::Warning("Ignoring the unreadable login cache: {}", error.what());
    }
    return std::nullopt;
}

} // namespace vexa
