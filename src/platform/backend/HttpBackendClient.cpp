/*
 * Turns each backend operation into one HTTP POST and its answer into either a record or a
 * `PlayFabError`. `Post` prints the request, sends it and hands the response to `ReadAnswer`.
 * Logins run through `OpenSession`, which stores the token that later operations send along;
 * `GetEntityToken` replaces it on success.
 */
#include "platform/backend/HttpBackendClient.h"

#include "platform/backend/BackendJson.h"
#include "platform/backend/BackendProtocol.h"
#include "platform/http/HttpExchange.h"

#include <fmt/core.h>

namespace vexa {
namespace {

constexpr int HttpOk = 200;
constexpr int FirstServerErrorStatus = 500;

// The code in the body decides, not the HTTP status. A body with code 200 yields its "data"; one
// with another code and errorCode 1001 yields `AccountNotFound`. Error numbers without a name are
// kept as they are.
template <class Result>
BackendResult<Result> ReadAnswer(const HttpResponse& response) {
    try {
        const auto answer = ParseForeignJson(response.Body);
        if (answer.at("code") == HttpOk) return answer.at("data").get<Result>();
        return PlayFabError{answer.at("errorCode").get<PlayFabErrorCode>(), answer.value("errorMessage", "")};
    } catch (const std::exception&) {
        // The parser's own text would quote the body, and a body may hold a token.
        const bool isOutage = response.Status >= FirstServerErrorStatus;
        // An error page with status 503 counts as a connection error, while an unreadable body
        // with status 200 counts as a parse error.
        return PlayFabError{isOutage ? PlayFabErrorCode::ConnectionError : PlayFabErrorCode::JsonParseError,
                            fmt::format("Unreadable answer with HTTP status {}", response.Status)};
    }
}

} // namespace

// A coroutine, so request and token are taken by value and live as long as the call. The path may
// be a view because the callers pass constants that last for the whole program.
template <class Result, class Request>
auto HttpBackendClient::Post(std::string_view path, Request request, std::string token) -> Answer<Result> {
    try {
        HttpRequest post{.Url = fmt::format("https://{}{}", _domain, path),
                         .Headers = {{"Content-Type", "application/json"}},
                         .Body = PrintJson(request),
                         .Timeout = CallTimeout};
        if (!token.empty()) post.Headers.emplace(BackendProtocol::TokenHeader, token);

        HttpExchange exchange(_http, std::move(post));
        co_return ReadAnswer<Result>(co_await exchange.ReadAll());
    } catch (const HttpError& error) {
        co_return PlayFabError{PlayFabErrorCode::ConnectionError, error.what()};
    } catch (const nlohmann::json::exception&) {
        // Printing the request can fail when an `ExecuteFunctionRequest` holds a parameter that is
        // not JSON text.
        co_return PlayFabError{PlayFabErrorCode::InvalidParams, "The request is not JSON"};
    }
}

auto HttpBackendClient::OpenSession(Answer<LoginResult> login) -> Answer<LoginResult> {
    auto result = co_await login;
    // Only a successful login touches the token; after a failed one the earlier session stays in
    // use.
    if (const auto* session = std::get_if<LoginResult>(&result)) _token = session->EntityToken.EntityToken;
    co_return result;
}

auto HttpBackendClient::LoginWithGooglePlayGamesServices(LoginWithGooglePlayGamesServicesRequest request)
    -> Answer<LoginResult> {
    // The empty token keeps the header out of the request, even if a session is already open.
    return OpenSession(Post<LoginResult>(BackendProtocol::LoginWithGooglePlayGamesServices, std::move(request), {}));
}

auto HttpBackendClient::LoginWithPlayFab(LoginWithPlayFabRequest request) -> Answer<LoginResult> {
    return OpenSession(Post<LoginResult>(BackendProtocol::LoginWithPlayFab, std::move(request), {}));
}

auto HttpBackendClient::LoginWithGameCenter(LoginWithGameCenterRequest request) -> Answer<LoginResult> {
    return OpenSession(Post<LoginResult>(BackendProtocol::LoginWithGameCenter, std::move(request), {}));
}

auto HttpBackendClient::GetEntityToken(GetEntityTokenRequest request) -> Answer<GetEntityTokenResponse> {
    // Copied before the request is moved from, and kept apart from `_token`, which another call
    // may replace during the wait.
    const auto token = request.AuthenticationContext ? request.AuthenticationContext->EntityToken : _token;
    auto result = co_await Post<GetEntityTokenResponse>(BackendProtocol::GetEntityToken, std::move(request), token);
    if (const auto* renewed = std::get_if<GetEntityTokenResponse>(&result)) _token = renewed->EntityToken;
    co_return result;
}

auto HttpBackendClient::UnlinkAndroidDeviceID(UnlinkAndroidDeviceIDRequest request)
    -> Answer<UnlinkAndroidDeviceIDResult> {
    // The token is copied at the time of the call, so a later login does not change a request
    // already made.
    return Post<UnlinkAndroidDeviceIDResult>(BackendProtocol::UnlinkAndroidDeviceID, request, _token);
}

auto HttpBackendClient::GetTitleNews(GetTitleNewsRequest request) -> Answer<GetTitleNewsResult> {
    return Post<GetTitleNewsResult>(BackendProtocol::GetTitleNews, request, _token);
}

auto HttpBackendClient::GetLeaderboard(GetEntityLeaderboardRequest request) -> Answer<GetEntityLeaderboardResponse> {
    return Post<GetEntityLeaderboardResponse>(BackendProtocol::GetLeaderboard, std::move(request), _token);
}

auto HttpBackendClient::ExecuteFunction(ExecuteFunctionRequest request) -> Answer<ExecuteFunctionResult> {
    return Post<ExecuteFunctionResult>(BackendProtocol::ExecuteFunction, std::move(request), _token);
}

} // namespace vexa
