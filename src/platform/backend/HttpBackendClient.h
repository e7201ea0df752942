/*
 * Declares the backend client that works over HTTP; its operations share one session token, which
 * logins and token renewals set and the other calls send.
 */
#pragma once

#include "platform/backend/IBackendClient.h"
#include "platform/http/IHttpClient.h"

namespace vexa {

/// Reaches the backend by posting JSON over HTTPS.
class HttpBackendClient final : public IBackendClient {
public:
    // Given to every request that `Post` builds.
    static constexpr std::chrono::seconds CallTimeout{15};

    /// `domain` is "host" or "host:port".
    HttpBackendClient(IHttpClient& http, std::string domain) : _http(http), _domain(std::move(domain)) {}

    // Tells only that a token was received. Its expiry is not looked at, so the backend may still
    // refuse it.
    bool IsEntityLoggedIn() const override { return !_token.empty(); }

    Answer<LoginResult> LoginWithGooglePlayGamesServices(LoginWithGooglePlayGamesServicesRequest request) override;
    Answer<LoginResult> LoginWithPlayFab(LoginWithPlayFabRequest request) override;
    Answer<LoginResult> LoginWithGameCenter(LoginWithGameCenterRequest request) override;
    Answer<GetEntityTokenResponse> GetEntityToken(GetEntityTokenRequest request) override;
    Answer<UnlinkAndroidDeviceIDResult> UnlinkAndroidDeviceID(UnlinkAndroidDeviceIDRequest request) override;
    Answer<GetTitleNewsResult> GetTitleNews(GetTitleNewsRequest request) override;
    Answer<GetEntityLeaderboardResponse> GetLeaderboard(GetEntityLeaderboardRequest request) override;
    Answer<ExecuteFunctionResult> ExecuteFunction(ExecuteFunctionRequest request) override;

private:
    // Defined in the .cpp file, so it can only be instantiated there.
    template <class Result, class Request>
    Answer<Result> Post(std::string_view path, Request request, std::string token);

    Answer<LoginResult> OpenSession(Answer<LoginResult> login);

    // Not owned; it must outlive this client and its calls.
    IHttpClient& _http;
    std::string _domain;
    // Empty until a login or a token request succeeds.
    std::string _token;
};

} // namespace vexa
