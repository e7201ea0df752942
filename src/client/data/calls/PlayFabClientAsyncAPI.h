/*
 * Offers backend operations and server functions as awaitable calls that share one retry rule. A
 * server function's request is written as JSON once, sent by `Send`, and its answer decoded into
 * the `Result` type that the request names. A failed call, an error that the function reports and
 * an unreadable answer all come back in the `LoadResult`.
 */
#pragma once

#include "client/data/calls/LoadResult.h"
#include "platform/backend/IBackendClient.h"
#include "shared/functions/FunctionJson.h"
#include "shared/functions/FunctionName.h"
#include "shared/functions/FunctionResultBase.h"

namespace vexa {

/// The one way to the backend: each call is repeated while its failure may pass, and ends in a `LoadResult`.
class PlayFabClientAsyncAPI {
public:
    static constexpr int RetryDelay = 100;
    static constexpr int MaxRetryDelay = 1000;
    static constexpr int MaxAttempts = 3;

    template <class T>
    using Call = Task<LoadResult<T>>;

    PlayFabClientAsyncAPI(Scheduler& scheduler, IBackendClient& backend) : _scheduler(scheduler), _backend(backend) {}

    bool IsEntityLoggedIn() const { return _backend.IsEntityLoggedIn(); }

    /// Calls the server function that the request belongs to.
    template <class Request>
    Call<typename Request::Result> ExecuteFunction(const Request& request) {
        // The JSON is made before the first attempt and kept in the lambda, so the caller's
        // request may go away while the task runs.
        return Retry([this, json = ToJson(request)] {
            return AttemptFunction<typename Request::Result>(Request::Function, json);
        });
    }

    Call<GetEntityTokenResponse> GetEntityTokenAsync(GetEntityTokenRequest request);
    Call<GetEntityLeaderboardResponse> GetLeaderboard(GetEntityLeaderboardRequest request);
    Call<GetTitleNewsResult> GetTitleNews(GetTitleNewsRequest request);
    Call<LoginResult> LoginWithPlayFab(LoginWithPlayFabRequest request);
    Call<LoginResult> LoginWithGooglePlayGamesService(LoginWithGooglePlayGamesServicesRequest request);
    Call<LoginResult> LoginWithGameCenter(LoginWithGameCenterRequest request);

private:
    // `attempt` is called afresh for each try, so it must return a new task every time and leave
    // its captures intact: moving a captured request out would spoil the next try.
    template <class Attempt>
    std::invoke_result_t<Attempt&> Retry(Attempt attempt) {
        return RetryPolicy::Exponential(_scheduler, RetryDelay, MaxRetryDelay, MaxAttempts, std::move(attempt));
    }

    template <class Result, class Request>
    Call<Result> ConvertToAsync(IBackendClient::Answer<Result> (IBackendClient::*operation)(Request), Request request);

    template <class Result>
    Call<Result> AttemptFunction(FunctionName function, std::string request) {
        const LoadResult<std::string> answer = co_await Send(function, std::move(request));
        // The value type changes here, so just the errors are carried over.
        if (answer.IsError()) co_return answer;
        try {
            Result result = FromJson<Result>(*answer.Result);
            // The call went through, but the function itself may report a failure inside its
            // result.
            if (result.IsError()) co_return ErrorsOf(result);
            co_return result;
        } catch (const RecordError& error) {
            // Holds no backend error and so counts as not retriable.
            co_return Unreadable(function, error);
        }
    }

    /// Yields the result's JSON.
    Call<std::string> Send(FunctionName function, std::string request);
    static LoadResult<> ErrorsOf(const FunctionResultBase& result);
    static LoadResult<> Unreadable(FunctionName function, const RecordError& error);

    Scheduler& _scheduler;
    IBackendClient& _backend;
};

} // namespace vexa
