/*
 * Runs one server function against scripted failures and answers, and checks the error text and
 * the number of attempts.
 */
#include "tests/client/data/DataTest.h"

namespace vexa {
namespace {

using CallLayer = DataTest;

TEST_F(CallLayer, RepeatsOnlyWhatMayPassAndNamesTheCause) {
    using enum PlayFabErrorCode;
    const std::string noContent = "DorvoError: FunctionResultContentIsNull";
    // Failures are used up one per attempt: two leave the third to succeed, three exhaust the
    // attempts. An error may also sit inside the answer itself; 1039 there is repeated like a lost
    // connection, while a DorvoError is final after one attempt.
    const struct {
        std::deque<PlayFabErrorCode> failures;
        std::string answer;
        size_t attempts;
        std::string error;
    } cases[] = {
        {{}, "{}", 1, ""},
        {{ConnectionError, UnkownError}, "{}", 3, ""},
        {{Unknown, UnknownError, ConnectionError}, "{}", 3, noContent + "PlayFabError: Error 2"},
        {{AccountNotFound}, "{}", 1, noContent + "PlayFabError: Error 1001"},
        {{}, R"({"DorvoError": 6006})", 1, "DorvoError: InsufficientFunds"},
        {{}, R"({"DorvoError": 42})", 1, "DorvoError: 42"},
        {{}, R"({"PlayFabError": 1039})", 3, "PlayFabError: Error 1039"},
        {{}, "null", 1, noContent},
        {{}, R"({"Result": 5})", 1, noContent},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.answer + row.error);
        Restart();
        Backend.Failures = row.failures;
        Backend.Functions["GetData"] = [&row](const auto&) { return row.answer; };

        const auto result = Await(Data->Api.ExecuteFunction(GetDataRequest{}));
        EXPECT_EQ(result.ErrorString(), "LoadResultError: " + row.error);
        EXPECT_EQ(result.Result.has_value(), row.error.empty());
        // The fake backend notes a call before it fails it, so every attempt counts.
        EXPECT_EQ(Backend.Calls.size(), row.attempts);
    }
}

} // namespace
} // namespace vexa
