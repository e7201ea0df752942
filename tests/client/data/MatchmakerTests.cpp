/*
 * Collects the published matchmaking states in order and compares them with what the ticket stream
 * said. A run gets its ticket from the backend or is handed one, then reads lines from the
 * scripted HTTP client. The letter that starts a line decides the step: m means a server is
 * deploying, s that it is ready, e that the search failed, and w that it goes on while servers are
 * full.
 */
#include "shared/functions/TicketFunction.h"
#include "tests/client/data/DataTest.h"

namespace vexa {
namespace {

using enum MatchmakingStep;
using States = std::vector<MatchmakingState>;

struct Matchmaking : LoadedDataTest {
    Matchmaking() {
        Backend.On<InitialCreateTicketRequest>([](const InitialCreateTicketRequest& request) {
            return InitialCreateTicketResult{
                {}, TicketResponse{"T2"}, {}, SaveProfileResultPiece::CopyFromRequest(request.SaveProfileRequestPiece)};
        });
    }

    void Play() {
        Data->Matchmaker.CreateTicketAndFindMatch();
        Settle();
    }

    States published;
    // Declared after published, so it is destroyed first and the callback cannot write to a vector
    // that is gone.
    Subscription subscription = Data->Matchmaker.MatchmakingStateUpdated.Subscribe(
        [this](const MatchmakingState& state) { published.push_back(state); });
};

TEST_F(Matchmaking, SavesOnTheWayToAReadyServerAndIgnoresASecondPress) {
    Data->Profile.SetDisplayName("Annie");
    ASSERT_TRUE(Data->Inventory.TryOpenGift(77).IsSuccess());

    Play();
    Play();
    Http.Stream("m_other\n");
    // A press while the server is deploying is ignored too: three presses make one ticket call and
    // one run of states.
    Play();
    Http.Answer("s_other_10.0.0.5:7777\n");
    // The ticket request has already carried the name and the gift, so this save finds nothing to
    // send and adds no call.
    Await(Data->Updater.UpdateProfileAndInventoryIfNeeded());

    EXPECT_EQ(published, (States{{CreatingTicket},
                                 {SearchingForMatch, "T2"},
                                 {ServerIsDeploying, "T2"},
                                 {ServerIsReady, "T2", "10.0.0.5:7777"}}));
    EXPECT_EQ(Backend.Calls, Texts{"CreateMatchmakingTicket"});
    EXPECT_EQ(Backend.Last<InitialCreateTicketRequest>().SaveProfileRequestPiece.DisplayName, "Annie");
    EXPECT_EQ(Http.Requests.at(0).Url, "https://tickets.test/listen-ticket");
    EXPECT_EQ(Http.Requests.at(0).Headers.at("x-entityid-id"), "me");
}

TEST_F(Matchmaking, ARefusedTicketKeepsTheActionsForTheNextTry) {
    ASSERT_TRUE(Data->Inventory.TryOpenGift(77).IsSuccess());
    Backend.Failures = {PlayFabErrorCode::NotAuthorized};
    Play();
    // From here the call itself succeeds but its result is empty. That counts as a failed ticket
    // too, and the gift stays queued.
    Backend.Always<InitialCreateTicketRequest>({});
    Play();

    EXPECT_EQ(published, (States{{CreatingTicket}, {CreateTicketFailed}, {CreatingTicket}, {CreateTicketFailed}}));
    EXPECT_EQ(Backend.Last<InitialCreateTicketRequest>().InventoryActionRequestPiece.InventoryActions.size(), 1u);
}

TEST_F(Matchmaking, AStreamThatEndsWithoutAServerFailsOnce) {
    const MatchmakingState searching{SearchingForMatch, "T1"};
    const MatchmakingState ready{ServerIsReady, "T1", "host"};
    // In the second case the blank line ends the run, so the server line behind it is not heard. A
    // stream that ends after a ready server is no failure, but an error line after it still is.
    const std::pair<const char*, States> cases[] = {
        {"", {searching, {MatchFindFailed}}},
        {"m_T1\n\ns_T1_host\n", {searching, {ServerIsDeploying, "T1"}, {MatchFindFailed}}},
        {"e_Ticket expired\n", {searching, {MatchFindFailed}}},
        {"s_T1_host\n", {searching, ready}},
        {"s_T1_host\ne_gone\n", {searching, ready, {MatchFindFailed}}},
    };
    for (const auto& [stream, states] : cases) {
        published.clear();
        Data->Matchmaker.FindMatchWithTicket("T1");
        Http.Answer(stream);
        EXPECT_EQ(published, states) << stream;
    }
}

TEST_F(Matchmaking, AStreamThatTheServiceCutToMakeRoomIsWatchedAgainAndTheSearchGoesOn) {
    Data->Matchmaker.FindMatchWithTicket("T1");
    // The transfer breaks off after a w line. The run publishes IsServerFull and opens a second
    // request for the same ticket instead of failing.
    Http.Report({200, "w_T1\n", true, "transfer closed with outstanding read data remaining"});
    Settle();
    Http.Answer("s_T1_host\n");

    EXPECT_EQ(published, (States{{SearchingForMatch, "T1"},
                                 {SearchingForMatch, "T1", {}, /*IsServerFull*/ true},
                                 {ServerIsReady, "T1", "host"}}));
    EXPECT_EQ(Http.Requests.size(), 2u);
}

TEST_F(Matchmaking, AnOldStreamCannotSpeakForTheNextRun) {
    // This starts a new run from inside the callback, while the m_T1 line of the same chunk is
    // still unread. That line must not reach the new run, whose ticket is T2.
    const auto retry = Data->Matchmaker.MatchmakingStateUpdated.Subscribe([this](const MatchmakingState& state) {
        if (state.MatchmakingStep == MatchFindFailed) Data->Matchmaker.CreateTicketAndFindMatch();
    });
    Data->Matchmaker.FindMatchWithTicket("T1");
    Http.Stream("e_Ticket expired\nm_T1\n");
    // The old call has to be let go at the failure, before the new run opens its own stream.
    EXPECT_FALSE(Http.IsCallHeld());
    Settle();

    EXPECT_EQ(published,
              (States{{SearchingForMatch, "T1"}, {MatchFindFailed}, {CreatingTicket}, {SearchingForMatch, "T2"}}));
}

} // namespace
} // namespace vexa
