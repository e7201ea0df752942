/*
 * Fills in a missing user name or password from storage, logs in, and stores the pair that worked.
 */
#include "client/data/login/PlayFabAuth.h"

#include "core/GameLog.h"

namespace vexa {

Task<LoadResult<LoginResult>> PlayFabAuth::Login(std::optional<std::string> username,
                                                 std::optional<std::string> password) {
    // An empty string that is passed in counts as given; only `nullopt` falls back to the stored
    // value.
    const LoginWithPlayFabRequest request{
        .Username = username.value_or(_settings.GetString(PLAYFAB_USERNAME_KEY).value_or("")),
        .Password = password.value_or(_credentials.Password()),
    };
    const auto login = co_await _api.LoginWithPlayFab(request);
    if (login.IsError()) {
        GameLog::Error("{}", login.ErrorString());
    } else {
        // Stored only after success, so a mistyped password cannot replace one that works.
        _settings.SetString(PLAYFAB_USERNAME_KEY, request.Username);
        _credentials.SetPassword(request.Password);
    }
    co_return login;
}

} // namespace vexa
