#pragma once

#include "client/data/calls/PlayFabClientAsyncAPI.h"
#include "platform/backend/CredentialStorage.h"
#include "platform/storage/SettingsStore.h"

namespace vexa {

/// Logs in with a user name and a password.
class PlayFabAuth {
public:
    static constexpr const char* PLAYFAB_USERNAME_KEY = "PLAYFAB_USERNAME_KEY";

    PlayFabAuth(PlayFabClientAsyncAPI& api, SettingsStore& settings, CredentialStorage& credentials)
        : _api(api), _settings(settings), _credentials(credentials) {}

    /// Whichever is left out is that of the last login that succeeded.
    Task<LoadResult<LoginResult>> Login(std::optional<std::string> username, std::optional<std::string> password);

private:
    PlayFabClientAsyncAPI& _api;
    SettingsStore& _settings;
    CredentialStorage& _credentials;
};

} // namespace vexa
