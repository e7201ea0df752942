/*
 * Sends backend operations and turns their answers into `LoadResult`s. The plain operations go
 * through `ConvertToAsync`, which wraps each in the shared retry. A server function goes through
 * `Send`, which makes a single attempt; `ExecuteFunction` repeats it and `AttemptFunction` decodes
 * what it yields.
 */
#include "client/data/calls/PlayFabClientAsyncAPI.h"

#include "core/GameLog.h"

namespace vexa {
namespace {

using Api = PlayFabClientAsyncAPI;

// Both parameters are taken by value, since the coroutine may still be suspended when the caller's
// own variables are gone.
template <class Result>
Api::Call<Result> ToLoadResult(IBackendClient::Answer<Result> call, std::string name) {
    BackendResult<Result> answer = co_await call;
    if (const auto* error = std::get_if<PlayFabError>(&answer)) {
        GameLog::Error("{} failed: {}", name, error->GenerateErrorReport());
        // Sets the backend's error beside our own, because the retry decision looks at the
        // backend's code alone.
        co_return LoadResult<>(DorvoError::FunctionResultContentIsNull, *error);
    }
    co_return std::get<Result>(std::move(answer));
}

} // namespace

template <class Result, class Request>
Api::Call<Result> Api::ConvertToAsync(IBackendClient::Answer<Result> (IBackendClient::*operation)(Request),
                                      Request request) {
    // Each attempt must start a new call, so the lambda keeps the request and passes on a copy of
    // it. It captures `this` as well, so the object must outlive the task.
    return Retry([=, this] { return ToLoadResult((_backend.*operation)(request), "Async function"); });
}

Api::Call<GetEntityTokenResponse> Api::GetEntityTokenAsync(GetEntityTokenRequest request) {
    return ConvertToAsync(&IBackendClient::GetEntityToken, std::move(request));
}

Api::Call<GetEntityLeaderboardResponse> Api::GetLeaderboard(GetEntityLeaderboardRequest request) {
    return ConvertToAsync(&IBackendClient::GetLeaderboard, std::move(request));
}

Api::Call<GetTitleNewsResult> Api::GetTitleNews(GetTitleNewsRequest request) {
    return ConvertToAsync(&IBackendClient::GetTitleNews, request);
}

Api::Call<LoginResult> Api::LoginWithPlayFab(LoginWithPlayFabRequest request) {
    return ConvertToAsync(&IBackendClient::LoginWithPlayFab, std::move(request));
}

Api::Call<LoginResult> Api::LoginWithGooglePlayGamesService(LoginWithGooglePlayGamesServicesRequest request) {
    return ConvertToAsync(&IBackendClient::LoginWithGooglePlayGamesServices, std::move(request));
}

Api::Call<LoginResult> Api::LoginWithGameCenter(LoginWithGameCenterRequest request) {
    return ConvertToAsync(&IBackendClient::LoginWithGameCenter, std::move(request));
}

Api::Call<std::string> Api::Send(FunctionName function, std::string request) {
    const std::string name = ToString(function);
    const auto answer = co_await ToLoadResult(_backend.ExecuteFunction({name, std::move(request)}), name);
    if (answer.IsSuccess()) GameLog::Info("{0} took {1} milliseconds", name, answer.Result->ExecutionTimeMilliseconds);
    co_return answer.Select(&ExecuteFunctionResult::FunctionResult);
}

LoadResult<> Api::ErrorsOf(const FunctionResultBase& result) {
    // The function reports a backend error as a number. Cast back to its code, it is judged for a
    // retry just like an error of the call itself.
    if (!result.PlayFabError) return result.DorvoError;
    return {result.DorvoError, PlayFabError{static_cast<PlayFabErrorCode>(*result.PlayFabError)}};
}

LoadResult<> Api::Unreadable(FunctionName function, const RecordError& error) {
    GameLog::Error("The result of {} cannot be read: {}", ToString(function), error.what());
    return DorvoError::FunctionResultContentIsNull;
}

} // namespace vexa
