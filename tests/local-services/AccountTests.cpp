/*
 * Checks who may open an account and how often: logins by secret or password, the limits on
 * guesses and on new accounts, the log lines that refusals leave, and the life of tokens. Tests of
 * what a player sees go through `_ann` and `_ben`; those that count by address build a
 * `ServiceRequest` by hand, as that is where `PeerAddress` is set. Windows and lifetimes pass when
 * a test advances its clock, not with the time that the test takes.
 */
#include "local-services/backend/Accounts.h"
#include "platform/backend/BackendJson.h"
#include "platform/backend/BackendProtocol.h"
#include "tests/core/CapturedLog.h"
#include "tests/local-services/ServicesTest.h"
#include "tests/platform/storage/TemporaryFolder.h"
#include "tests/support/storage/FaultyDisk.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <numeric>

namespace vexa {
namespace {

using namespace services;
using AccountTest = ServicesTest;

// Gives nullopt for a call that succeeded, so comparing with nullopt asserts success.
template <class T>
std::optional<PlayFabErrorCode> ErrorOf(const BackendResult<T>& result) {
    const auto* error = std::get_if<PlayFabError>(&result);
    return error ? std::optional(error->Error) : std::nullopt;
}

TEST_F(AccountTest, ASecretOrAPasswordOpensOnlyItsOwnAccount) {
    EXPECT_EQ(LogIn("ann").EntityId, _ann.EntityId);
    EXPECT_NE(_ben.EntityId, _ann.EntityId);

    IBackendClient& backend = _ann.Backend;
    // With the flag false, an unknown secret makes no account. With it true, the nine characters
    // of the next one are still refused as bad parameters.
    EXPECT_EQ(ErrorOf(_ann.Await(backend.LoginWithGameCenter({std::string(32, 'x'), false}))),
              PlayFabErrorCode::AccountNotFound);
    EXPECT_EQ(ErrorOf(_ann.Await(backend.LoginWithGameCenter({"guessable", true}))), PlayFabErrorCode::InvalidParams);

    // The quote would end an SQL string if the name were pasted into a statement. The first login
    // makes the account, and the second has to find that same one by the name as it stands.
    const std::string name = "x'; DROP TABLE players; --";
    const auto first = _ann.Get(backend.LoginWithPlayFab({name, "marbles"}));
    EXPECT_EQ(_ann.Get(backend.LoginWithPlayFab({name, "marbles"})).PlayFabId, first.PlayFabId);
    EXPECT_EQ(ErrorOf(_ann.Await(backend.LoginWithPlayFab({name, "marblez"}))),
              PlayFabErrorCode::InvalidUsernameOrPassword);
}

TEST_F(AccountTest, PasswordLoginsAreCountedPerAddressAndPerNameSoThatOneCallerLocksOutOnlyItself) {
    const auto logIn = [&](const std::string& address, const std::string& name, const std::string& password) {
        const std::string body = PrintJson(LoginWithPlayFabRequest{name, password});
        return _services.Answer({std::string(BackendProtocol::LoginWithPlayFab), {}, body, address}).Status;
    };
    using enum HttpStatus;
    ASSERT_EQ(logIn("127.0.0.2", "ann", "marbles"), Ok);
    for (int guess = 1; guess < Accounts::MaxPasswordLoginsPerAddress; ++guess) logIn("127.0.0.2", "ann", "a guess");
    for (int guess = 0; guess < Accounts::MaxPasswordLoginsPerAddress - 1; ++guess)
        logIn("127.0.0.3", "ann", "a guess");

    const struct {
        std::string address, name, password;
        HttpStatus status;
    } cases[] = {
        {"127.0.0.2", "ann", "marbles", Forbidden}, // the caller that guessed, under any name
        {"127.0.0.2", "cat", "whiskers", Forbidden},
        {"127.0.0.4", "ann", "marbles", Ok},        // ann, from elsewhere: one address cannot use up her logins
        {"127.0.0.4", "dan", "marbles", Ok},        // anyone else
        {"127.0.0.5", "ann", "marbles", Forbidden}, // but two addresses together have
        {"127.0.0.5", "eve", "marbles", Ok},
    };
    for (const auto& [address, name, password, status] : cases) {
        EXPECT_EQ(logIn(address, name, password), status) << address << " " << name;
    }
    // A full window later the earlier logins no longer count, against the address or the name.
    _clock.Advance(RateLimit::Window);
    EXPECT_EQ(logIn("127.0.0.2", "ann", "marbles"), Ok);
}

TEST_F(AccountTest, NewAccountsAreCountedPerAddressAndLoginsToThoseThatExistNever) {
    int secrets = 0;
    // Counts up at each call and pads to 32 digits, so each request asks for an account that does
    // not exist yet. The address is left unset for `from` to fill.
    const auto newSecret = [&] {
        return ServiceRequest{
            std::string(BackendProtocol::LoginWithGooglePlayGamesServices),
            {},
            PrintJson(LoginWithGooglePlayGamesServicesRequest{fmt::format("{:032}", ++secrets), true})};
    };
    const auto from = [](ServiceRequest request, const std::string& address) {
        request.PeerAddress = address;
        return request;
    };
    const auto password = [](const std::string& name) {
        return ServiceRequest{
            std::string(BackendProtocol::LoginWithPlayFab), {}, PrintJson(LoginWithPlayFabRequest{name, "marbles"})};
    };
    const auto status = [&](const ServiceRequest& request) { return _services.Answer(request).Status; };
    using enum HttpStatus;

    // Each one that a household may need at once, and those that it made before, at any time.
    const ServiceRequest knownSecret = from(newSecret(), "127.0.0.2");
    ASSERT_EQ(status(knownSecret), Ok);
    ASSERT_EQ(status(from(password("ann"), "127.0.0.2")), Ok);
    // Starts at 2 because the known secret and ann have taken two places; the loop takes the rest,
    // and the next request is the first over the limit.
    for (int more = 2; more < Accounts::MaxNewAccountsPerAddressAMinute; ++more) {
        ASSERT_EQ(status(from(newSecret(), "127.0.0.2")), Ok) << more;
    }
    const auto refused = _services.Answer(from(newSecret(), "127.0.0.2"));
    EXPECT_EQ(refused.Status, Forbidden);
    EXPECT_THAT(refused.Body, testing::HasSubstr("this minute; try again in a minute"));

    const struct {
        ServiceRequest request;
        HttpStatus status;
    } cases[] = {
        {from(password("ben"), "127.0.0.2"), Forbidden}, // a new name is a new account
        {knownSecret, Ok},
        {from(password("ann"), "127.0.0.2"), Ok},
        {from(newSecret(), "127.0.0.3"), Ok}, // anyone else
        {newSecret(), Ok},                    // the game that runs the services itself
    };
    for (const auto& [request, expected] : cases) EXPECT_EQ(status(request), expected) << request.Body;

    // Any address of one IPv6 /64 is the same household's.
    for (int more = 0; more < Accounts::MaxNewAccountsPerAddressAMinute; ++more) {
        ASSERT_EQ(status(from(newSecret(), fmt::format("2001:db8::{}", more + 1))), Ok) << more;
    }
    // This address shares its first four groups, 2001:db8:0:0, with those above, and they are the
    // 64 bits counted together. The next one differs in the fourth group and so has a count of its
    // own.
    EXPECT_EQ(status(from(newSecret(), "2001:db8::ff")), Forbidden);
    EXPECT_EQ(status(from(newSecret(), "2001:db8:0:1::1")), Ok);

    // A minute later a few more, and no more than a day's worth in a day.
    int made = Accounts::MaxNewAccountsPerAddressAMinute;
    for (int minute = 0; made < Accounts::MaxNewAccountsPerAddressADay; ++minute) {
        // Each minute has to let at least one account through; if none came, this ends the test
        // where the loop would go on for ever.
        ASSERT_LT(minute, Accounts::MaxNewAccountsPerAddressADay);
        _clock.Advance(std::chrono::minutes(1));
        while (made < Accounts::MaxNewAccountsPerAddressADay && status(from(newSecret(), "127.0.0.2")) == Ok) ++made;
    }
    // Lets the limit of the minute pass, so that the refusal can come only from that of the day.
    _clock.Advance(std::chrono::minutes(1));
    const auto refusedForTheDay = _services.Answer(from(newSecret(), "127.0.0.2"));
    EXPECT_EQ(refusedForTheDay.Status, Forbidden);
    EXPECT_THAT(refusedForTheDay.Body, testing::HasSubstr("today; try again tomorrow"));
    EXPECT_EQ(status(knownSecret), Ok);
    _clock.Advance(std::chrono::days(1));
    EXPECT_EQ(status(from(newSecret(), "127.0.0.2")), Ok);
}

// Each of the 40 addresses is refused twice, which makes 80. One refusal is logged at once, and
// the report has the other 79. It still counts 40 addresses, because the first address's second
// refusal is among them.
TEST_F(AccountTest, RefusalsOfACrowdAreLoggedAsCountsNotALineEach) {
    constexpr int Addresses = 40, TriesEach = Accounts::MaxNewAccountsPerAddressAMinute + 2;
    int secrets = 0;
    const auto newAccount = [&](int address) {
        return ServiceRequest{
            std::string(BackendProtocol::LoginWithGooglePlayGamesServices),
            {},
            PrintJson(LoginWithGooglePlayGamesServicesRequest{fmt::format("{:032}", ++secrets), true}),
            fmt::format("127.1.0.{}", 1 + address)};
    };
    const CapturedLog log;
    int refused = 0;
    for (int address = 0; address < Addresses; ++address) {
        for (int tries = 0; tries < TriesEach; ++tries) {
            if (_services.Answer(newAccount(address)).Status == HttpStatus::Forbidden) ++refused;
        }
    }
    ASSERT_EQ(refused, Addresses * 2);

    // The first is said at once, and the rest in one line once the next report is due.
    _clock.Advance(RefusalTally::Interval);
    _services.Update();
    const auto lines = [&] {
        std::vector<std::string> all = log.Infos;
        all.insert(all.end(), log.Warnings.begin(), log.Warnings.end());
        std::erase_if(all,
                      [](const std::string& line) { return line.find("Too many new accounts") == std::string::npos; });
        return all;
    }();
    ASSERT_EQ(lines.size(), 2U) << fmt::format("{}", fmt::join(lines, "\n"));
    EXPECT_THAT(lines[0], testing::HasSubstr("127.1.0.1"));
    EXPECT_THAT(lines[1], testing::HasSubstr(fmt::format("{} times since the last report, from {} addresses",
                                                         refused - 1, Addresses)));
}

// If the path were part of the kind, 50 paths would leave 50 lines. One kind leaves the first at
// once and one report of the other 49.
TEST_F(AccountTest, CallsToPathsThatNameNoCallAreCountedAsOneKindOfRefusal) {
    const CapturedLog log;
    constexpr int Paths = 50;
    for (int path = 0; path < Paths; ++path) {
        const ServiceRequest call{fmt::format("/Client/Nothing{}", path), {}, "{}", "127.1.0.1"};
        EXPECT_EQ(_services.Answer(call).Status, HttpStatus::Unauthorized) << path;
    }
    _clock.Advance(RefusalTally::Interval);
    _services.Update();
    EXPECT_THAT(log.Warnings, testing::ElementsAre(testing::HasSubstr("unknown path"),
                                                   testing::HasSubstr(fmt::format("{} times", Paths - 1))));
}

// The failed attempts are as many as a day allows, enough to use up both limits if they counted.
// The clock is not advanced, so the accounts that follow get through only because the failures
// took no place, and the last refusal shows that the limit still holds.
TEST(NewAccounts, OneThatTheStoreCouldNotSaveIsNotCountedAgainstItsAddress) {
    const TemporaryFolder folder;
    ManualClock clock;
    FaultyDisk disk;
    InMemoryServices services(clock, {.DataDirectory = folder.Path()});
    int secrets = 0;
    const auto newAccount = [&] {
        ServiceRequest request{
            std::string(BackendProtocol::LoginWithGooglePlayGamesServices),
            {},
            PrintJson(LoginWithGooglePlayGamesServicesRequest{fmt::format("{:032}", ++secrets), true})};
        request.PeerAddress = "127.0.0.2";
        return services.Answer(request).Status;
    };

    // Each device of a household tries a few times while the disk is full, as their call layers do.
    disk.Fail(DiskCall::Write, DiskError::Full);
    for (int attempt = 0; attempt < Accounts::MaxNewAccountsPerAddressADay; ++attempt) {
        ASSERT_EQ(newAccount(), HttpStatus::ServiceUnavailable) << attempt;
    }
    disk.Heal();
    for (int device = 0; device < Accounts::MaxNewAccountsPerAddressAMinute; ++device) {
        EXPECT_EQ(newAccount(), HttpStatus::Ok) << device;
    }
    EXPECT_EQ(newAccount(), HttpStatus::Forbidden);
}

// The 1,999 logins of the loop, one more and a renewal give 2,001 tokens, listed in the order of
// issue. The clock does not move, so those refused were pushed out by newer ones and not by age.
// With a limit of 5, indices 1996 to 2000 would be live.
TEST_F(AccountTest, APlayerHoldsOnlyTheNewestFewTokens) {
    std::vector<std::string> tokens;
    for (int login = 1; login < 2'000; ++login) tokens.push_back(LogIn("ann").Token);
    BackendCaller ann = LogIn("ann");
    tokens.push_back(ann.Token);
    tokens.push_back(ann.Get(ann.Backend.GetEntityToken({{ann.EntityId, ""}})).EntityToken);

    std::vector<size_t> live;
    for (size_t index = 0; index < tokens.size(); ++index) {
        const ServiceRequest request{
            std::string(BackendProtocol::GetTitleNews), {{"X-EntityToken", tokens[index]}}, "{}"};
        if (_services.Answer(request).Status == HttpStatus::Ok) live.push_back(index);
    }
    std::vector<size_t> newest(Accounts::MaxLiveTokensPerPlayer);
    std::iota(newest.begin(), newest.end(), tokens.size() - newest.size());
    EXPECT_EQ(live, newest);
}

TEST_F(AccountTest, ARenewedTokenOutlivesTheOldOneButOnlyForItsOwner) {
    EXPECT_EQ(ErrorOf(_ann.Await(_ann.Backend.GetEntityToken({{_ben.EntityId, ""}}))), PlayFabErrorCode::NotAuthorized);

    // At exactly the lifetime the old token is still good, or it could not ask for its successor.
    // One second more ends it: ann goes on with the new one, and ben, who did not renew, is
    // refused.
    _clock.Advance(Accounts::TokenLifetime);
    _ann.Get(_ann.Backend.GetEntityToken({{_ann.EntityId, ""}}));
    _clock.Advance(std::chrono::seconds(1));

    EXPECT_FALSE(_ann.Get(_ann.Backend.GetTitleNews({})).News.empty());
    EXPECT_EQ(ErrorOf(_ann.Await(_ann.Backend.UnlinkAndroidDeviceID({}))), std::nullopt);
    EXPECT_EQ(ErrorOf(_ben.Await(_ben.Backend.GetTitleNews({}))), PlayFabErrorCode::EntityTokenExpired);
}

} // namespace
} // namespace vexa
