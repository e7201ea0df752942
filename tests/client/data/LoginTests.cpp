/*
 * Logs in against the fake backend and the fake sign-in, and judges the result by the calls made,
 * the last secret sent and what lies in the folder. A first login goes through the sign-in and
 * leaves a token in a cache file. Restart builds a new DataContext over the same folder and clears
 * the recorded calls, so what is checked after it belongs to the new run.
 */
#include "client/data/login/PlayFabAuth.h"
#include "client/data/login/UnlinkManager.h"
#include "platform/storage/Files.h"
#include "tests/client/data/DataTest.h"

namespace vexa {
namespace {

struct Login : DataTest {
    LoadResult<> LogIn() { return Await(Data->Authentication.Login()); }
};

TEST_F(Login, SignsInOnceAndRenewsFromThenOn) {
    EXPECT_TRUE(LogIn().IsSuccess());
    EXPECT_EQ(Backend.Calls, Texts{"SignInLogin"});
    EXPECT_EQ(Backend.LastSecret, "auth-code");

    // Each renewal sends the token that the login before it cached and gets the next one: token-1
    // goes out, then token-2, and token-3 is held at the end.
    for (const char* cachedToken : {"token-1", "token-2"}) {
        Restart();
        EXPECT_TRUE(LogIn().IsSuccess());
        EXPECT_EQ(Backend.Calls, Texts{"GetEntityToken"});
        EXPECT_EQ(Backend.LastSecret, cachedToken);
    }
    EXPECT_EQ((Texts{Data->Profile.EntityId, Data->Profile.EntityToken, Data->Profile.PlayFabId}),
              (Texts{"me", "token-3", "account"}));
}

TEST_F(Login, SignsInAgainWhenTheCacheIsOfNoUseAndLogsNoSecret) {
    const std::function<void()> spoilers[] = {
        [&] { WriteFileAtomically(Folder / "loglogData.bytes", "short"); },
        [&] { Data->Files.SaveString("loglogData", R"({"EntityToken": "token-0)"); },
        [&] { Backend.Failures = {PlayFabErrorCode::EntityTokenExpired}; },
        [&] { Restart("Dw4NDAsKCQgHBgUEAwIBAA=="); },
    };
    for (const auto& spoil : spoilers) {
        EXPECT_TRUE(LogIn().IsSuccess());
        Restart();
        spoil();
        EXPECT_TRUE(LogIn().IsSuccess());
        // The last call is checked, not the whole list, because an expired token costs a
        // GetEntityToken call before the sign-in.
        EXPECT_EQ(Backend.Calls.back(), "SignInLogin");
    }
    for (const Texts& lines : {Log.Infos, Log.Warnings, Log.Errors}) {
        EXPECT_THAT(lines, Not(Contains(testing::ContainsRegex("token-|auth-code"))));
    }
}

TEST_F(Login, NeedsOneOfTheTwoSignInsAndItsCode) {
    using enum SignInStatus;
    // The case that succeeds must stay last: Calls is not cleared in between, and the two failures
    // expect it to be empty.
    const struct {
        SignInStatus silent, manual;
        std::string code;
        std::optional<DorvoError> error;
    } cases[] = {
        {InternalError, Canceled, "code", DorvoError::GoogleAuthenticationFailed},
        {Success, Success, "", DorvoError::GoogleAuthenticationFailed},
        {InternalError, Success, "code", {}},
    };
    for (const auto& [silent, manual, code, error] : cases) {
        SignIn.Silent = silent;
        SignIn.Manual = manual;
        SignIn.Code = code;
        EXPECT_EQ(LogIn().DorvoError, error);
        EXPECT_EQ(Backend.Calls.empty(), error.has_value());
    }
}

TEST_F(Login, FailsWhenItsCacheCannotBeWritten) {
    // A folder takes the path of the cache file, and the one inside keeps it from being empty, so
    // no file can replace it.
    create_directories(Folder / "loglogData.bytes/in-the-way");
    EXPECT_EQ(LogIn().DorvoError, DorvoError::SetFileError);
}

TEST_F(Login, ByNameRemembersOnlyWhatWorkedAndKeepsThePasswordOffTheDisk) {
    SettingsStore settings(Folder / "settings");
    CredentialStorage credentials;
    PlayFabAuth auth(Data->Api, settings, credentials);

    EXPECT_TRUE(Await(auth.Login("ann", "hunter2")).IsSuccess());
    Backend.Failures = {PlayFabErrorCode::InvalidUsernameOrPassword};
    EXPECT_TRUE(Await(auth.Login("bob", "wrong")).IsError());
    // With no name given, the remembered pair is used. Had bob's failed try been remembered,
    // LastSecret would not be ann's.
    EXPECT_TRUE(Await(auth.Login({}, {})).IsSuccess());

    EXPECT_EQ(Backend.LastSecret, "ann:hunter2");
    EXPECT_THAT(ReadWholeFile(Folder / "settings"), Not(testing::HasSubstr("hunter2")));
}

TEST_F(Login, UnlinkingAnswersOnlyTheLatestCallback) {
    UnlinkManager unlinker(Backend);
    std::vector<int> answers;
    Backend.Failures = {PlayFabErrorCode::AccountNotFound};

    // Both calls come before any frame runs. A -1 among the answers would mean that the replaced
    // callback was still called.
    unlinker.UnlinkDeviceID([&](int) { answers.push_back(-1); });
    unlinker.UnlinkDeviceID([&](int code) { answers.push_back(code); });
    Settle();
    EXPECT_EQ(answers, std::vector{1001});
}

} // namespace
} // namespace vexa
