/*
 * Runs the local services and real HTTPS and UDP clients in one process and checks what each side
 * refuses, drops or passes on. Two clocks are in play: network work goes forward as `_loop` runs
 * frames, while time for the services moves only when a test advances `_clock`. Most tests
 * therefore wait on the loop for an observable result and then jump the clock. Several first or
 * finally make a call that succeeds, so that the refusals around it can't pass for the wrong
 * reason.
 */
#include "local-services/LocalServices.h"
#include "local-services/backend/Accounts.h"
#include "local-services/tickets/TicketOffice.h"
#include "platform/backend/BackendProtocol.h"
#include "platform/http/HttpsClient.h"
#include "platform/storage/Files.h"
#include "tests/core/CapturedLog.h"
#include "tests/local-services/RealTimeLoop.h"
#include "tests/local-services/support/BackendCaller.h"
#include "tests/local-services/support/MatchGuest.h"
#include "tests/match-listener/TicketWatcher.h"
#include "tests/platform/storage/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace vexa {
namespace {

using namespace std::chrono_literals;
using namespace services;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The services as the game runs them, over real TLS and UDP, but on a clock that the test moves.
class LoopbackTest : public testing::Test {
protected:
    BackendCaller LogIn(const std::string& name) {
        return {_http, _services.Domain(), [this] { _loop.Frame(); }, name};
    }

    // Runs the loop until the whole answer has been read, so the local exchange outlives its own
    // request. An error status is returned like any other answer; a failed connection arrives as a
    // thrown `HttpError`.
    HttpResponse Send(IHttpClient& http, HttpRequest request) {
        HttpExchange exchange(http, std::move(request));
        return _loop.Await(exchange.ReadAll());
    }

    std::string Url(std::string_view path) const { return "https://" + _services.Domain() + std::string(path); }

    // The order of these fields matters: the services need the clock and folder, the client needs
    // the loop and the services' certificate, and Ann's login needs them all. Destruction runs the
    // other way, so the services stop before their folder and clock go.
    RealTimeLoop _loop;
    ManualClock _clock;
    TemporaryFolder _folder;
    LocalServices _services{{.DataDirectory = _folder.Path(), .BotAfter = 24h}, _clock};
    HttpsClient _http{_loop.Frames.MainThread(), _services.Certificate()};
    BackendCaller _ann = LogIn("ann");
};

TEST_F(LoopbackTest, ABadCallGetsAClearErrorAndChangesNothing) {
    // Ben's token is taken before the jump and so is one second past its lifetime afterwards. Ann
    // needs a fresh login for the same reason: the fixture's `_ann` logged in before the jump too.
    const std::string expired = LogIn("ben").Token;
    _clock.Advance(Accounts::TokenLifetime + 1s);
    BackendCaller ann = LogIn("ann");
    const auto before = ann.Data();

    // `parameter` goes in as raw JSON, without quotes, and doubled braces stand for single ones:
    // "GrantGems" with "{}" gives {"FunctionName":"GrantGems","FunctionParameter":{}}.
    const auto call = [](const std::string& function, const std::string& parameter) {
        return fmt::format(R"({{"FunctionName":"{}","FunctionParameter":{}}})", function, parameter);
    };
    const std::string purchase =
        call("RunInventoryActions", ToJson(RunInventoryActionsRequest{{{InventoryAction::CoinStorePurchase(0)}}}));
    const auto send = [&](const std::string& token, const std::string& body) {
        return Send(_http, {Url(BackendProtocol::ExecuteFunction), {{"x-entitytoken", token}}, body});
    };

    using enum PlayFabErrorCode;
    // Each row has a single fault. The purchase itself is valid, so the first three fail by their
    // token alone, the fourth by its missing last brace and the last by 2 MiB of trailing spaces.
    // The 50,000 nested arrays are balanced, so it is their depth that must be refused.
    const struct {
        std::string token, body;
        int status;
        PlayFabErrorCode code;
    } cases[] = {
        {"", purchase, 401, NotAuthenticated},
        {std::string(64, '0'), purchase, 401, EntityTokenInvalid},
        {expired, purchase, 401, EntityTokenExpired},
        {ann.Token, purchase.substr(0, purchase.size() - 1), 400, JsonParseError},
        {ann.Token, call("SaveData", std::string(50'000, '[') + std::string(50'000, ']')), 400, JsonParseError},
        {ann.Token, call("SaveData", R"({"SaveProfileRequestPiece":7})"), 400, InvalidParams},
        {ann.Token, call("GrantGems", "{}"), 404, FunctionNotFound},
        {ann.Token, purchase + std::string(2 * 1024 * 1024, ' '), 413, BodyTooLarge},
    };
    for (const auto& [token, body, status, code] : cases) {
        const HttpResponse answer = send(token, body);
        EXPECT_EQ(answer.Status, status) << answer.Body;
        // The comma after the number keeps a code from matching the start of a longer one, as 10
        // would match 1000.
        EXPECT_THAT(answer.Body, HasSubstr(fmt::format(R"("errorCode":{},)", static_cast<int>(code))));
    }
    EXPECT_EQ(ann.Data(), before);

    // The same purchase with a good token does change the data, which shows that the comparison
    // above could have failed.
    send(ann.Token, purchase);
    EXPECT_NE(ann.Data(), before);
}

TEST_F(LoopbackTest, HeadersCannotSwellARequestOrItsAnswer) {
    const auto askForNews = [&](std::map<std::string, std::string> headers) {
        headers.emplace(BackendProtocol::TokenHeader, _ann.Token);
        try {
            return Send(_http, {Url(BackendProtocol::GetTitleNews), {headers.begin(), headers.end()}, "{}"});
        } catch (const HttpError&) {
            // The server may hang up before its refusal has been read.
            return HttpResponse{400};
        }
    };

    // The hundred headers come to 10,390 characters of names and values, though each is small by
    // itself.
    std::map<std::string, std::string> padding;
    for (int count = 0; count < 100; ++count) padding.emplace(fmt::format("x-{}", count), std::string(100, 'x'));
    EXPECT_EQ(askForNews(padding).Status, 400);

    const HttpResponse plain = askForNews({});
    EXPECT_EQ(plain.Status, 200);
    // The range asks for the whole body three times over. An equal body shows that it was sent
    // once; the 200 checked before rules out two failures that merely look alike.
    EXPECT_EQ(askForNews({{"Range", "bytes=0-,0-,0-"}}).Body, plain.Body);
}

TEST_F(LoopbackTest, TheClientTalksOnlyToAServerThatItCanTrust) {
    const TemporaryFolder otherFolder;
    const LocalServices impostor({.DataDirectory = otherFolder.Path()}, _clock);
    HttpsClient withSystemTrust(_loop.Frames.MainThread());
    // Keeps the colon, so that the port can be put after another host name.
    const std::string port = _services.Domain().substr(_services.Domain().find(':'));

    // This succeeds on the same port, so the failure under the other name below comes from the
    // name and not from an unreachable server.
    EXPECT_NO_THROW(Send(_http, {"https://localhost" + port}));
    EXPECT_THROW(Send(_http, {"https://" + impostor.Domain()}), HttpError);
    EXPECT_THROW(Send(_http, {"https://other-name.localhost" + port}), HttpError);
    EXPECT_THROW(Send(_http, {"file://" + (_folder / "key.pem").string()}), HttpError);
    EXPECT_THROW(Send(withSystemTrust, {Url("/")}), HttpError);
}

TEST_F(LoopbackTest, ATicketIsWatchedOnlyByItsOwnerAndLapsesOnceTheyHangUp) {
    const std::string ticket = _ann.NewTicket();
    const TicketWatcher thief(_http, _services.Domain(), LogIn("ben").EntityId, ticket);
    _loop.RunUntil([&] { return thief.Listening.IsDone(); });
    EXPECT_THAT(thief.Heard, ElementsAre(HasSubstr("404")));

    // One listener runs out of time and another is dropped.
    EXPECT_THROW(Send(_http, {.Url = Url(MatchListenerClient::Path),
                              .Headers = {{"x-entityid-id", _ann.EntityId}, {"x-ticket-id", ticket}},
                              .Timeout = 300ms}),
                 HttpError);
    auto dropped = std::make_unique<TicketWatcher>(_http, _services.Domain(), _ann.EntityId, ticket);
    // Neither the stranger's attempt nor the listener that timed out has cost Ann her ticket.
    EXPECT_EQ(_ann.Data().TicketId, ticket);
    dropped.reset();

    // The server learns of the hang-up in real time, perhaps after the first jump of the clock.
    // Jumping again on each pass lets the ticket lapse whenever that happens.
    _loop.RunUntil([&] {
        _clock.Advance(TicketOffice::LapseAfter);
        return !_ann.Data().TicketId;
    });
}

TEST_F(LoopbackTest, OnlyTheNewestListenerOfATicketIsToldOfItsMatch) {
    const std::string annsTicket = _ann.NewTicket();
    // A deque leaves its elements in place as it grows at the end, so listening watchers are never
    // moved.
    std::deque<TicketWatcher> annsWatchers;
    const auto giveUpAt = _loop.Time.Now() + 10s;
    // Ben has no ticket yet, so anything heard at this stage is a listener being ended, not a
    // match.
    const auto endedCount = [&] {
        return std::ranges::count_if(annsWatchers, [](const TicketWatcher& watcher) { return !watcher.Heard.empty(); });
    };
    // The first two may reach the server in either order; the third sets out only after one of them has been ended.
    annsWatchers.emplace_back(_http, _services.Domain(), _ann.EntityId, annsTicket);
    // Round one has two watchers and waits for one to end; round two adds a third and waits for
    // two. The deadline lets a wait finish, so that the assertion can report the count.
    for (int ended = 1; ended <= 2; ++ended) {
        annsWatchers.emplace_back(_http, _services.Domain(), _ann.EntityId, annsTicket);
        _loop.RunUntil([&] { return endedCount() == ended || _loop.Time.Now() > giveUpAt; });
        ASSERT_EQ(endedCount(), ended);
    }
    for (size_t older = 0; older < 2; ++older)
        EXPECT_THAT(annsWatchers[older].Heard, ElementsAre(HasSubstr("another connection")));
    BackendCaller ben = LogIn("ben");
    const std::string bensTicket = ben.NewTicket();
    const TicketWatcher bensWatcher(_http, _services.Domain(), ben.EntityId, bensTicket);

    _loop.RunUntil([&] { return !bensWatcher.Heard.empty(); });
    // The clock stands still until the pairing has been heard; this second is the only time that
    // passes for the services before "ready".
    _clock.Advance(1s);
    _loop.RunUntil([&] { return bensWatcher.Listening.IsDone() && annsWatchers.back().Listening.IsDone(); });
    EXPECT_THAT(bensWatcher.Heard,
                ElementsAre("found " + bensTicket, "ready " + bensTicket + " at " + _services.Domain()));
    EXPECT_THAT(annsWatchers.back().Heard,
                ElementsAre("found " + annsTicket, "ready " + annsTicket + " at " + _services.Domain()));

    UdpNetwork network;
    MatchGuest guests[] = {{network, _clock, _ann.Data().EntityItems}, {network, _clock, ben.Data().EntityItems}};
    // Each pass moves the clock once and updates both guests before asking whether the condition
    // holds for both, so neither falls behind the other.
    const auto playUntil = [&](std::chrono::milliseconds step, const std::function<bool(const MatchGuest&)>& holds) {
        _loop.RunUntil([&] {
            _clock.Advance(step);
            for (MatchGuest& guest : guests) guest.Update();
            return std::ranges::all_of(guests, holds);
        });
    };
    guests[0].Connect(_services.Domain(), annsTicket);
    guests[1].Connect(_services.Domain(), bensTicket);
    // A step of 0ms keeps the clock still until both guests have their infos; only then does play
    // advance, 4ms a pass.
    playUntil(0ms, [](const MatchGuest& guest) { return !guest.Infos.empty(); });
    playUntil(4ms, &MatchGuest::IsPlaying);

    // Only Ben's guest launches, so a first tick that is equal in both simulations must have
    // reached Ann's over the network.
    guests[1].Launch(0);
    playUntil(4ms, [](const MatchGuest& guest) { return !guest.Simulation->GetAllSimulatedGameTicks().empty(); });
    EXPECT_EQ(guests[0].Simulation->GetAllSimulatedGameTicks()[0], guests[1].Simulation->GetAllSimulatedGameTicks()[0]);
}

/// The services' own sinks hear what they find as they start, not the thread that happens to start them: the operator
/// of `vexa-services`, whose main thread logs nowhere, must read that the journal was set aside.
TEST(LoopbackServices, TellTheirOwnLogWhatTheyFoundAsTheyStarted) {
    const TemporaryFolder folder;
    // A SQLite database starts with a fixed header, so a file of 4096 x's can't be opened as one.
    // It must be in place before the services start.
    WriteFileAtomically(folder / "matches.sqlite", std::string(4096, 'x'));

    std::vector<std::string> errors;
    const CapturedLog startingThread;
    ManualClock clock;
    {
        // The sink writes to `errors` by reference; the inner scope ends the services before the
        // list is read.
        const LocalServices services({.DataDirectory = folder.Path()}, clock,
                                     {.Error = [&](std::string_view line) { errors.emplace_back(line); }});
    }
    EXPECT_THAT(errors, ElementsAre(HasSubstr("could not be read")));
    EXPECT_THAT(startingThread.Errors, IsEmpty());
}

} // namespace
} // namespace vexa
