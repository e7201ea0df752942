#include "tests/match-listener/TicketWatcher.h"
#include "tests/platform/http/ScriptedHttpClient.h"

#include <gmock/gmock.h>

namespace vexa {
namespace {

using testing::ElementsAre;

TEST(MatchListener, RaisesOneEventForEachLineAndOneErrorForAFailure) {
    const struct {
        HttpProgress answer;
        std::vector<std::string> heard;
    } cases[] = {
        {{200, "m_T1\ns_T1_10.0.0.5:7777\n", true}, {"found T1", "ready T1 at 10.0.0.5:7777"}},
        {{200, "m_A_B\r\ns_T1_host_with_underscores", true}, {"found A_B", "ready T1 at host_with_underscores"}},
        {{200, "w_T1\nw\nm_T1\n", true}, {"waiting T1", "error The message lacks a field", "found T1"}},
        {{200, "e_Ticket expired\nx_1\ns_T1\nm\nm_T\n", true},
         {"error Ticket expired", "error Initial message character was invalid", "error The message lacks a field",
          "error The message lacks a field", "found T"}},
        {{200, "\nm_T\n"}, {}},
        {{200, "", true}, {}},
        {{404, "m_T\n", true}, {"error The service answered with HTTP status 404"}},
        {{200, "m_T\ns_T_10.0", true, "Connection reset"}, {"found T", "error Connection reset"}},
        {{200, "m_" + std::string(LineBuffer::MaxLineLength, 'x')}, {"error The service sent an overlong line"}},
    };
    for (const auto& [answer, heard] : cases) {
        ScriptedHttpClient http;
        TicketWatcher watcher(http, "host", "E", "T");
        http.Report(answer);

        EXPECT_EQ(watcher.Heard, heard);
        EXPECT_TRUE(watcher.Listening.IsDone());
        EXPECT_FALSE(http.IsCallHeld());
    }
}

TEST(MatchListener, NamesItsTicketInHeadersAndEndsItsRequestWhenDropped) {
    ScriptedHttpClient http;
    auto listener = std::make_unique<MatchListenerClient>(http, "10.0.0.5", 443, "E", "T");
    const auto listening = listener->CheckTicket();
    listener.reset();

    EXPECT_FALSE(http.IsCallHeld());
    EXPECT_EQ(http.Requests.at(0).Url, "https://10.0.0.5:443/listen-ticket");
    EXPECT_THAT(http.Requests[0].Headers,
                ElementsAre(testing::Pair("Accept", "text/event-stream"), testing::Pair("x-entityid-id", "E"),
                            testing::Pair("x-ticket-id", "T"), testing::Pair("x-waits-for-seat", "1")));
}

TEST(MatchListener, NeverSendsAnIdWithALineBreak) {
    ScriptedHttpClient http;
    const TicketWatcher watcher(http, "host", "E", "T\r\nx-admin: 1");

    EXPECT_THAT(watcher.Heard, ElementsAre(testing::StartsWith("error")));
    EXPECT_TRUE(http.Requests.empty());
}

TEST(MatchListener, StopsWithOneErrorWhenASubscriberFails) {
    ScriptedHttpClient http;
    TicketWatcher watcher(http, "host", "E", "T");
    const auto failing = watcher.Listener.MatchFound.Subscribe([] { throw std::runtime_error("no scene"); });
    http.Stream(MatchmakingMessage::MatchFound("T") + MatchmakingMessage::ServerReady("T", "A"));

    EXPECT_THAT(watcher.Heard, ElementsAre("found T", "error no scene"));
}

TEST(MatchListener, EndsQuietlyWhenTheErrorsSubscriberFails) {
    ScriptedHttpClient http;
    TicketWatcher watcher(http, "host", "E", "T");
    const auto failing = watcher.Listener.MatchmakingError.Subscribe([](auto&) { throw std::runtime_error("gone"); });
    http.Report({404, "", true});

    EXPECT_THAT(watcher.Heard, ElementsAre("error The service answered with HTTP status 404"));
    ASSERT_TRUE(watcher.Listening.IsDone());
    EXPECT_NO_THROW(watcher.Listening.Result());
}

TEST(MatchListener, WatchesAStreamThatTheServiceCutAgainAFewTimesAfterLongerWaits) {
    const HttpProgress cut{200, "", true, "Connection reset"};
    const HttpProgress settled{200, MatchmakingMessage::MatchFound("T") + MatchmakingMessage::ServerReady("T", "A"),
                               true};
    const struct {
        const char* what;
        std::vector<HttpProgress> answers;
        std::vector<std::string> heard;
    } cases[] = {
        {"cut once, then settled", {cut, settled}, {"found T", "ready T at A"}},
        {"cut after a line, then settled",
         {{200, "w_T\n", true, "Connection reset"}, settled},
         {"waiting T", "found T", "ready T at A"}},
        {"ended by the service without its last line", {{200, "w_T\n", true}}, {"waiting T"}},
        {"cut every time", std::vector(MatchListenerClient::MostWatchesAgain + 1, cut), {"error Connection reset"}},
        {"refused", {{404, "", true}}, {"error The service answered with HTTP status 404"}},
        // The services may be gone: the player hears so at once.
        {"cut, then not reached", {cut, {0, "", true, "Could not connect"}}, {"error Could not connect"}},
        {"not reached", {{0, "", true, "Could not connect"}}, {"error Could not connect"}},
        {"told that the ticket is gone", {{200, "e_Gone\n", true}}, {"error Gone"}},
        {"cut after the server's address",
         {{200, MatchmakingMessage::ServerReady("T", "A"), true, "Connection reset"}},
         {"ready T at A", "error Connection reset"}},
    };
    for (const auto& [what, answers, heard] : cases) {
        ManualClock clock;
        Scheduler frames(clock);
        ScriptedHttpClient http;
        TicketWatcher watcher(http, "host", "E", "T", &frames);
        auto wait = MatchListenerClient::FirstWaitToWatchAgain;
        for (size_t answer = 0; answer < answers.size(); ++answer) {
            ASSERT_EQ(http.Requests.size(), answer + 1) << what;
            http.Report(answers[answer]);
            if (answer + 1 == answers.size()) break;
            // Not a moment before its wait is over, and each wait twice the last.
            clock.Advance(wait - std::chrono::milliseconds(1));
            frames.RunFrame();
            EXPECT_EQ(http.Requests.size(), answer + 1) << what;
            clock.Advance(std::chrono::milliseconds(1));
            frames.RunFrame();
            wait *= 2;
        }
        clock.Advance(std::chrono::minutes(1));
        frames.RunFrame();

        EXPECT_EQ(watcher.Heard, heard) << what;
        EXPECT_EQ(http.Requests.size(), answers.size()) << what;
        EXPECT_TRUE(watcher.Listening.IsDone()) << what;
        EXPECT_FALSE(http.IsCallHeld()) << what;
    }
}

} // namespace
} // namespace vexa
