/*
 * Stands in for the backend and the account service, so that tests can script answers and see what
 * was asked. Every operation goes through Reply, which notes the call, waits a frame, and then
 * gives either the next scripted failure or the prepared answer. Server functions travel as JSON
 * text and are looked up by name, with typed helpers on top for registering answers and reading
 * requests back. Logins and renewals share one session counter.
 */
#pragma once

#include "core/Scheduler.h"
#include "platform/backend/IBackendClient.h"
#include "platform/backend/ISignInService.h"
#include "shared/functions/FunctionJson.h"
#include "shared/functions/FunctionName.h"

#include <deque>
#include <functional>
#include <map>

namespace vexa {

/// A backend that answers in the next frame with whatever a test has told it to.
class FakeBackend final : public IBackendClient {
public:
    // Keeps a reference, so the scheduler must outlive the backend.
    explicit FakeBackend(Scheduler& scheduler) : _scheduler(scheduler) {}

    /// The name of every operation and server function that was called, in order.
    std::vector<std::string> Calls;
    /// The next calls fail with these, one each.
    std::deque<PlayFabErrorCode> Failures;
    /// From a request's JSON to its result's. A function that is not here succeeds with an empty result.
    std::map<std::string, std::function<std::string(const std::string&)>> Functions;
    // A name that is not here gives an empty leaderboard.
    std::map<std::string, GetEntityLeaderboardResponse> Leaderboards;
    GetTitleNewsResult News;
    /// The proof that the last login or renewal came with.
    std::string LastSecret;

    // Wraps a typed answer so that request and result both pass through their JSON form. A later
    // answer for the same function replaces the earlier one.
    template <class Request>
    void On(std::function<typename Request::Result(const Request&)> answer) {
        Functions[ToString(Request::Function)] = [answer](const std::string& json) {
            return ToJson(answer(FromJson<Request>(json)));
        };
    }

    template <class Request>
    void Always(typename Request::Result result) {
        On<Request>([result](const Request&) { return result; });
    }

    // Gives only the latest request for that function, even if the call failed. Throws
    // std::out_of_range if the function was never called.
    template <class Request>
    Request Last() const {
        return FromJson<Request>(_lastRequests.at(ToString(Request::Function)));
    }

    // Stays true from the first opened session on, since nothing lowers the count.
    bool IsEntityLoggedIn() const override { return _sessions > 0; }

    Answer<LoginResult> LoginWithGooglePlayGamesServices(LoginWithGooglePlayGamesServicesRequest request) override {
        // The request is captured by copy because the answer is made a frame later, when this
        // function has long returned.
        return Reply<LoginResult>("SignInLogin", [=, this] { return OpenSession(request.ServerAuthCode); });
    }

    Answer<LoginResult> LoginWithPlayFab(LoginWithPlayFabRequest request) override {
        // The proof for this login is both parts joined, as in "ann:pass".
        return Reply<LoginResult>("NameLogin",
                                  [=, this] { return OpenSession(request.Username + ":" + request.Password); });
    }

    Answer<LoginResult> LoginWithGameCenter(LoginWithGameCenterRequest request) override {
        return Reply<LoginResult>("GameCenterLogin", [=, this] { return OpenSession(request.PlayerId); });
    }

    Answer<GetEntityTokenResponse> GetEntityToken(GetEntityTokenRequest request) override {
        return Reply<GetEntityTokenResponse>("GetEntityToken", [=, this] {
            // The proof of a renewal is the entity token that the caller already holds, so the
            // request must carry its context.
            return OpenSession(request.AuthenticationContext->EntityToken).EntityToken;
        });
    }

    Answer<UnlinkAndroidDeviceIDResult> UnlinkAndroidDeviceID(UnlinkAndroidDeviceIDRequest) override {
        return Reply<UnlinkAndroidDeviceIDResult>("Unlink", [] { return UnlinkAndroidDeviceIDResult{}; });
    }

    Answer<GetTitleNewsResult> GetTitleNews(GetTitleNewsRequest) override {
        return Reply<GetTitleNewsResult>("GetTitleNews", [this] { return News; });
    }

    Answer<GetEntityLeaderboardResponse> GetLeaderboard(GetEntityLeaderboardRequest request) override {
        return Reply<GetEntityLeaderboardResponse>("GetLeaderboard",
                                                   [=, this] { return Leaderboards[request.LeaderboardName]; });
    }

    Answer<ExecuteFunctionResult> ExecuteFunction(ExecuteFunctionRequest request) override {
        // Noted before the reply is made, so that Last also finds requests whose calls fail.
        _lastRequests[request.FunctionName] = request.FunctionParameter;
        return Reply<ExecuteFunctionResult>(request.FunctionName, [=, this] {
            // Looking up an unknown name adds an empty function, which then answers with "{}".
            const auto& function = Functions[request.FunctionName];
            return ExecuteFunctionResult{function ? function(request.FunctionParameter) : "{}"};
        });
    }

private:
    // Name and answer are taken by value because the coroutine outlives the caller's arguments.
    template <class Result>
    Answer<Result> Reply(std::string name, std::function<Result()> succeed) {
        Calls.push_back(name);
        co_await _scheduler.NextFrame();
        // The queue is looked at after the wait, so a test can still add a failure within the same
        // frame. A failing call never runs its answer: a failed login opens no session and leaves
        // LastSecret alone.
        if (Failures.empty()) co_return succeed();

        const PlayFabError error{Failures.front()};
        Failures.pop_front();
        co_return error;
    }

    LoginResult OpenSession(std::string secret) {
        LastSecret = std::move(secret);
        // Counts up before use, so the tokens run "token-1", "token-2" and so on, and a renewed
        // token always differs from the last.
        return {"account", {{"me"}, "token-" + std::to_string(++_sessions)}};
    }

    Scheduler& _scheduler;
    std::map<std::string, std::string> _lastRequests;
    int _sessions = 0;
};

/// An account service that answers at once.
struct FakeSignIn final : ISignInService {
    // The silent and the manual way are set apart, so a test can let the first fail and the second
    // succeed.
    SignInStatus Silent = SignInStatus::Success;
    SignInStatus Manual = SignInStatus::Success;
    std::string Code = "auth-code";

    void EnableDebugLog() override {}
    Task<SignInStatus> Authenticate() override { co_return Silent; }
    Task<SignInStatus> ManuallyAuthenticate() override { co_return Manual; }
    Task<std::string> RequestServerSideAccess(bool) override { co_return Code; }
};

} // namespace vexa
