#pragma once

#include "client/data/login/GooglePlayAuth.h"
#include "client/data/login/LoginCredentials.h"

namespace vexa {

class FileSaveManager;
class PlayerProfile;

/// Logs the player in at start-up: with the credentials of last time if they still hold, else by signing in.
class AuthenticationManager {
public:
    static constexpr std::string_view CachedLoginDataPath = "loglogData";

    AuthenticationManager(PlayFabClientAsyncAPI& api, GooglePlayAuth platformAuth, FileSaveManager& files,
                          PlayerProfile& profile)
        : _api(api), _platformAuth(std::move(platformAuth)), _files(files), _profile(profile) {}

    /// On success the credentials are cached and the profile has its ids.
    Task<LoadResult<>> Login();

private:
    Task<LoadResult<LoginCredentials>> LoginInternal();
    Task<LoadResult<LoginCredentials>> Renew(LoginCredentials cached);
    std::optional<LoginCredentials> LoadCachedCredentials() const;

    PlayFabClientAsyncAPI& _api;
    GooglePlayAuth _platformAuth;
    FileSaveManager& _files;
    PlayerProfile& _profile;
};

} // namespace vexa
