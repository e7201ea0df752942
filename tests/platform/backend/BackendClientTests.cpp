/*
 * Drives the backend client through a scripted HTTP client: a call is started, the test hands in
 * the answer, and only then is the task's result read. The requests are kept, so headers and
 * bodies can be checked afterwards. A successful renewal changes the token that later calls send,
 * while failures have to end as a PlayFabError and leave the client logged out. The installation
 * sign-in is tested on its own against files in a temporary folder.
 */
#include "platform/backend/HttpBackendClient.h"
#include "platform/backend/InstallationSignIn.h"
#include "tests/platform/http/ScriptedHttpClient.h"
#include "tests/platform/storage/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace vexa {
namespace {

TEST(HttpBackendClient, RenewsACachedSessionAndSendsTheNewTokenFromThenOn) {
    using namespace std::chrono;
    ScriptedHttpClient http;
    HttpBackendClient backend(http, "host:1");

    // The cached context supplies the old token for this request, but it does not count as a login
    // until the service has answered.
    auto renewal = backend.GetEntityToken({{"E", "kind"}, PlayFabAuthenticationContext{"E", "old", "kind", "P"}});
    EXPECT_FALSE(backend.IsEntityLoggedIn());
    http.Answer(R"({"code":200,"data":{"Entity":{"Id":"E","Type":"kind"},"EntityToken":"new",
                    "TokenExpiration":"2027-01-02T03:00:00.5Z"}})");
    // The half second of the answer is dropped, so 03:00:00.5 is read as 03:00:00.
    EXPECT_EQ(std::get<0>(renewal.Result()).TokenExpiration, sys_days(2027y / 1 / 2) + 3h);
    EXPECT_EQ(http.Requests[0].Headers.at("X-EntityToken"), "old");
    EXPECT_EQ(http.Requests[0].Body, R"({"Entity":{"Id":"E","Type":"kind"}})");

    // The argument is JSON text already. It has to be embedded as an object, not quoted as a
    // string, and the result comes back as text in the same way.
    auto call = backend.ExecuteFunction({"GetData", R"({"A":1})"});
    http.Answer(R"({"code":200,"data":{"FunctionResult":{"B":2},"ExecutionTimeMilliseconds":7}})");
    EXPECT_EQ(std::get<0>(call.Result()).FunctionResult, R"({"B":2})");
    EXPECT_EQ(http.Requests[1].Url, "https://host:1/CloudScript/ExecuteFunction");
    EXPECT_EQ(http.Requests[1].Headers.at("X-EntityToken"), "new");
    EXPECT_EQ(http.Requests[1].Body, R"({"FunctionName":"GetData","FunctionParameter":{"A":1}})");
    EXPECT_TRUE(http.Requests[1].Timeout);
}

TEST(HttpBackendClient, ADateBeyondTheClockStaysInTheFuture) {
    ScriptedHttpClient http;
    HttpBackendClient backend(http, "host:1");

    auto news = backend.GetTitleNews({});
    http.Answer(R"({"code":200,"data":{"News":[{"Title":"","Body":"","Timestamp":"9999-12-31T23:59:59Z"}]}})");
    // A 64-bit count of nanoseconds since 1970 ends in 2262. The year 9999 would overflow it and
    // could land in the past, so the test asks only for a date after 2200.
    EXPECT_GT(std::get<0>(news.Result()).News.at(0).Timestamp, std::chrono::sys_days(std::chrono::year(2200) / 1 / 1));
}

TEST(HttpBackendClient, TurnsEveryBadAnswerIntoAnErrorWithoutQuotingIt) {
    // Code 2 stands for a service that was not reached or did not answer in JSON, 3 for an answer
    // that cannot be read, and an error named by the service keeps its own code, such as 1001. The
    // last row would exhaust the stack of a parser that recurses without a limit.
    const struct {
        HttpProgress answer;
        int code;
    } cases[] = {
        {{0, "", true, "Connection refused"}, 2},
        {{502, "<html>", true}, 2},
        {{400, R"({"code":400,"errorCode":1001,"errorMessage":"No such account"})", true}, 1001},
        {{200, R"({"code":200,"data":{"EntityToken":"secret)", true}, 3},
        {{200, R"({"code":200,"data":{"PlayFabId":4}})", true}, 3},
        {{200, std::string(100'000, '[') + std::string(100'000, ']'), true}, 3},
    };
    for (const auto& [answer, code] : cases) {
        ScriptedHttpClient http;
        HttpBackendClient backend(http, "host");
        auto login = backend.LoginWithPlayFab({"ann", "password"});
        http.Report(answer);

        const auto error = std::get<PlayFabError>(login.Result());
        EXPECT_EQ(static_cast<int>(error.Error), code) << error.GenerateErrorReport();
        // The cut-off answer contains a token, and a report that quoted the text it failed on
        // would carry it into logs.
        EXPECT_EQ(error.GenerateErrorReport().find("secret"), std::string::npos);
        EXPECT_FALSE(backend.IsEntityLoggedIn());
    }
}

TEST(HttpBackendClient, RefusesAFunctionResultNestedTooDeeplyToBeCopied) {
    ScriptedHttpClient http;
    HttpBackendClient backend(http, "host:1");
    const int depth = 100'000;

    auto call = backend.ExecuteFunction({"GetData", "{}"});
    // The brackets are balanced, so this is valid JSON; the depth alone has to turn it into a
    // parse error.
    http.Answer(R"({"code":200,"data":{"FunctionResult":)" + std::string(depth, '[') + std::string(depth, ']') + "}}");

    EXPECT_EQ(std::get<PlayFabError>(call.Result()).Error, PlayFabErrorCode::JsonParseError);
}

TEST(InstallationSignIn, GivesEachInstallationOneLastingCode) {
    const TemporaryFolder folder;
    // Each call makes a new object, so a code that lasts can only have come from the file.
    const auto codeOf = [](const std::filesystem::path& file) {
        InstallationSignIn signIn(file);
        const bool isSignedIn = signIn.Authenticate().Result() == SignInStatus::Success;
        auto code = signIn.RequestServerSideAccess(false).Result();
        EXPECT_EQ(isSignedIn, !code.empty());
        return code;
    };

    EXPECT_EQ(codeOf(folder / "one"), codeOf(folder / "one"));
    EXPECT_NE(codeOf(folder / "one"), codeOf(folder / "two"));
    // The earlier lines have made "one" a file, so nothing can be created beneath it. Sign-in then
    // fails and the code stays empty.
    EXPECT_EQ(codeOf(folder / "one/cannot-be-written"), "");
}

} // namespace
} // namespace vexa
