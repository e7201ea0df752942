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
    /// Holds, until the player has been told, where the history of the player that the services forgot was kept.
    static constexpr std::string_view UntoldFormerPlayerPath = "formerPlayerUntold";

    AuthenticationManager(PlayFabClientAsyncAPI& api, GooglePlayAuth platformAuth, FileSaveManager& files,
                          PlayerProfile& profile)
        : _api(api), _platformAuth(std::move(platformAuth)), _files(files), _profile(profile) {}

    /// On success the credentials are cached and the profile has its ids. When the services signed the player in as
    /// somebody other than the player of last time, as when they lost their players, the match history of that other
    /// player is set aside first, and a history that was set aside for the player now signed in is theirs again.
    Task<LoadResult<>> Login();

    /// Set when the services no longer knew the player of an earlier run: where that player's match history was kept,
    /// or an empty path if there was none. It stays set, from one run to the next, until `ForgetFormerPlayer`.
    std::optional<std::filesystem::path> FormerPlayerHistory() const;
    /// The player has been told that they start anew.
    void ForgetFormerPlayer();

private:
    Task<LoadResult<LoginCredentials>> LoginInternal();
    Task<LoadResult<LoginCredentials>> Renew(LoginCredentials cached);
    std::optional<LoginCredentials> LoadCachedCredentials() const;
    void SetFormerPlayerAside(const std::string& formerEntityId);
    void TakeBackKeptHistory(const std::string& entityId);

    PlayFabClientAsyncAPI& _api;
    GooglePlayAuth _platformAuth;
    FileSaveManager& _files;
    PlayerProfile& _profile;
};

} // namespace vexa
