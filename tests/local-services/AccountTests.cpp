#include "local-services/backend/Accounts.h"
#include "tests/local-services/ServicesTest.h"

namespace vexa {
namespace {

using namespace services;
using AccountTest = ServicesTest;

template <class T>
std::optional<PlayFabErrorCode> ErrorOf(const BackendResult<T>& result) {
    const auto* error = std::get_if<PlayFabError>(&result);
    return error ? std::optional(error->Error) : std::nullopt;
}

TEST_F(AccountTest, ASecretOrAPasswordOpensOnlyItsOwnAccount) {
    EXPECT_EQ(LogIn("ann").EntityId, _ann.EntityId);
    EXPECT_NE(_ben.EntityId, _ann.EntityId);

    IBackendClient& backend = _ann.Backend;
    EXPECT_EQ(ErrorOf(_ann.Await(backend.LoginWithGameCenter({std::string(32, 'x'), false}))),
              PlayFabErrorCode::AccountNotFound);
    EXPECT_EQ(ErrorOf(_ann.Await(backend.LoginWithGameCenter({"guessable", true}))), PlayFabErrorCode::InvalidParams);

    const std::string name = "x'; DROP TABLE players; --";
    const auto first = _ann.Get(backend.LoginWithPlayFab({name, "marbles"}));
    EXPECT_EQ(_ann.Get(backend.LoginWithPlayFab({name, "marbles"})).PlayFabId, first.PlayFabId);
    EXPECT_EQ(ErrorOf(_ann.Await(backend.LoginWithPlayFab({name, "marblez"}))),
              PlayFabErrorCode::InvalidUsernameOrPassword);
}

TEST_F(AccountTest, PasswordsCanBeTriedOnlyAFewAtATime) {
    const auto tryPassword = [&](const std::string& password) {
        return ErrorOf(_ann.Await(_ann.Backend.LoginWithPlayFab({"ann", password})));
    };
    ASSERT_EQ(tryPassword("marbles"), std::nullopt);
    for (int guess = 1; guess < Accounts::MaxPasswordLoginsPerWindow; ++guess) tryPassword("a guess");

    EXPECT_EQ(tryPassword("marbles"), PlayFabErrorCode::NotAuthorized);
    _clock.Advance(RateLimit::Window);
    EXPECT_EQ(tryPassword("marbles"), std::nullopt);
}

TEST_F(AccountTest, ARenewedTokenOutlivesTheOldOneButOnlyForItsOwner) {
    EXPECT_EQ(ErrorOf(_ann.Await(_ann.Backend.GetEntityToken({{_ben.EntityId, ""}}))), PlayFabErrorCode::NotAuthorized);

    _clock.Advance(Accounts::TokenLifetime);
    _ann.Get(_ann.Backend.GetEntityToken({{_ann.EntityId, ""}}));
    _clock.Advance(std::chrono::seconds(1));

    EXPECT_FALSE(_ann.Get(_ann.Backend.GetTitleNews({})).News.empty());
    EXPECT_EQ(ErrorOf(_ann.Await(_ann.Backend.UnlinkAndroidDeviceID({}))), std::nullopt);
    EXPECT_EQ(ErrorOf(_ben.Await(_ben.Backend.GetTitleNews({}))), PlayFabErrorCode::EntityTokenExpired);
}

} // namespace
} // namespace vexa
