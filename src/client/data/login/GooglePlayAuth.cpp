/*
 * Signs the player in with the device's service, asks it for a server code and exchanges that code
 * for a backend login. A failed sign-in or an empty code ends in `GoogleAuthenticationFailed`
 * before the backend is asked.
 */
#include "client/data/login/GooglePlayAuth.h"

#include "core/GameLog.h"

namespace vexa {
namespace {

constexpr int RetryDelay = 200;
constexpr int MaxRetryDelay = 1000;
constexpr int MaxAttempts = 3;

LoadResult<> ResultOf(SignInStatus status) {
    return status == SignInStatus::Success ? LoadResult<>::SuccessResult() : DorvoError::GoogleAuthenticationFailed;
}

} // namespace

Task<LoadResult<LoginResult>> GooglePlayAuth::Login() {
    _service.EnableDebugLog();
    LoadResult<> signIn = co_await RetryPolicy::Exponential(_scheduler, RetryDelay, MaxRetryDelay, MaxAttempts,
                                                            [this] { return AttemptAuthentication(); });
    // The manual attempt is made once, outside the retry policy, and its result replaces that of
    // the silent attempts, so a success here clears their error.
    if (signIn.IsError()) signIn = co_await AttemptManualAuthentication();
    if (signIn.IsError()) co_return signIn;

    const std::string code = co_await RequestServerSideAccess();
    // The code comes as a plain string with no error beside it, so an empty one is taken as the
    // failure.
    if (code.empty()) co_return DorvoError::GoogleAuthenticationFailed;

    co_return co_await _api.LoginWithGooglePlayGamesService(
        {.ServerAuthCode = code, .CreateAccount = true, .TitleId = _titleId});
}

Task<LoadResult<>> GooglePlayAuth::AttemptAuthentication() {
    GameLog::Info("AttemptAuthentication");
    co_return ResultOf(co_await _service.Authenticate());
}

Task<LoadResult<>> GooglePlayAuth::AttemptManualAuthentication() {
    GameLog::Info("AttemptManualAuthentication");
    co_return ResultOf(co_await _service.ManuallyAuthenticate());
}

Task<std::string> GooglePlayAuth::RequestServerSideAccess() {
    GameLog::Info("RequestServerSideAccess");
    return _service.RequestServerSideAccess(/*forceRefreshToken=*/false);
}

} // namespace vexa
