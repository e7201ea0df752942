/*
 * Raises connection trouble on the client by hand and checks how the connection answers: with a
 * trouble level and a delayed retry, with a final failure, or with silence. Line joins a
 * connection to a manual clock and a captured log; Suffer brings the trouble, Wait moves time and
 * counts retries from the log, and two lists collect what was reported.
 */
#include "client/match-scene/managers/MatchConnection.h"
#include "match-protocol/MessageHelpers.h"
#include "tests/core/CapturedLog.h"
#include "tests/platform/messaging/InMemoryNetwork.h"

#include <gmock/gmock.h>

namespace vexa {
namespace {

using namespace std::chrono_literals;
using Failure = ConnectionFailureReason;
using Trouble = std::variant<RejectReason, DisconnectReason>;
using testing::ElementsAre;
using testing::IsEmpty;

/// A connection that is told of trouble by hand.
struct Line {
    Line() {
        Heard += Connection.Troubled.Subscribe([this](int level) { Levels.push_back(level); });
        Heard += Connection.Failed.Subscribe([this](Failure reason) { Failures.push_back(reason); });
    }

    void Suffer(Trouble trouble, const Message& data = {}) {
        if (const auto* reason = std::get_if<RejectReason>(&trouble)) {
            Connection.Client().ConnectionFailed.Raise(*reason, data);
        } else {
            Connection.Client().Disconnected.Raise(std::get<DisconnectReason>(trouble), data);
        }
    }

    /// Gives the number of reconnections so far.
    int Wait(std::chrono::milliseconds time) {
        // The clock moves before the frame runs, so a retry that falls due within this time is
        // carried out in it.
        Time.Advance(time);
        Frames.RunFrame();
        return static_cast<int>(std::ranges::count(Log.Infos, "Trying to reconnect"));
    }

    CapturedLog Log;
    ManualClock Time;
    Scheduler Frames{Time};
    InMemoryNetwork Network;
    MatchConnection Connection{Network, Frames, "server:7777", "ticket"};
    std::vector<int> Levels;
    std::vector<Failure> Failures;
    // Declared last and so destroyed first: the handlers write to the lists above, which must
    // outlive the subscriptions.
    Subscriptions Heard;
};

TEST(MatchConnection, RetriesEachKindOfTroubleWithinABudgetOfItsOwn) {
    const struct {
        Trouble What;
        int Budget, Level;
        std::chrono::milliseconds Delay;
        Failure WhenSpent;
    } cases[] = {
        {RejectReason::NoConnection, 4, 2, 200ms, Failure::CouldNotFindServer},
        {RejectReason::ServerFull, 5, 4, 4500ms, Failure::ServerWasFull},
        {RejectReason::Rejected, 2, 2, 400ms, Failure::Rejected},
        {DisconnectReason::TransportError, 5, 2, 200ms, Failure::TransportError},
        {DisconnectReason::TimedOut, 5, 2, 200ms, Failure::TimedOut},
        {DisconnectReason::PoorConnection, 10, 3, 200ms, Failure::PoorConnection},
    };

    // One line serves the whole table, so a budget spent on one kind of trouble must not shorten
    // the next.
    Line line;
    int reconnections = 0;
    for (const auto& [what, budget, level, delay, whenSpent] : cases) {
        SCOPED_TRACE(static_cast<int>(whenSpent));
        for (int retry = 0; retry < budget; ++retry) {
            line.Suffer(what);
            // A retry must not come a millisecond early: for ServerFull there is none at 4499 ms
            // and one at 4500 ms.
            EXPECT_EQ(line.Wait(delay - 1ms), reconnections);
            EXPECT_EQ(line.Wait(1ms), ++reconnections);
        }
        EXPECT_THAT(line.Failures, IsEmpty());

        // One trouble beyond the budget: ServerFull is retried five times at level 4, and the
        // sixth brings ServerWasFull with no further level or retry.
        line.Suffer(what);
        EXPECT_EQ(line.Wait(10s), reconnections);
        // The parentheses make a vector of budget copies of level, where braces would list the two
        // numbers. Taking the lists also empties them for the next case.
        EXPECT_EQ(std::exchange(line.Levels, {}), std::vector<int>(budget, level));
        EXPECT_THAT(std::exchange(line.Failures, {}), ElementsAre(whenSpent));
    }
}

TEST(MatchConnection, NeverRetriesWhatTheServerRefusedOrWhatIsNoTrouble) {
    const struct {
        Trouble What;
        // Without a byte the message is empty, which for Custom must read as Unknown and not as
        // byte 0.
        std::optional<uint8_t> Byte;
        std::vector<Failure> Failures;
    } cases[] = {
        {RejectReason::Custom, 0, {Failure::EntityIdAlreadyConnected}},
        {RejectReason::Custom, 1, {Failure::IncorrectTicketId}},
        {RejectReason::Custom, 2, {Failure::HitMaxConnectionAttempts}},
        {RejectReason::Custom, 3, {Failure::Unknown}},
        {RejectReason::Custom, std::nullopt, {Failure::Unknown}},
        {RejectReason::AlreadyConnected, std::nullopt, {}},
        {DisconnectReason::Kicked, 0, {}},
        {DisconnectReason::Kicked, 1, {Failure::HitMaxClientInput}},
        {DisconnectReason::Kicked, 2, {Failure::HitMaxGameTickPatchRequest}},
        {DisconnectReason::Kicked, 3, {Failure::Unknown}},
        {DisconnectReason::NeverConnected, std::nullopt, {}},
        {DisconnectReason::ServerStopped, std::nullopt, {}},
        {DisconnectReason::Disconnected, std::nullopt, {}},
    };
    for (const auto& [what, byte, failures] : cases) {
        Line line;
        line.Suffer(what, byte ? Message().AddByte(*byte) : Message());
        EXPECT_EQ(line.Wait(10s), 0);
        EXPECT_EQ(line.Failures, failures);
    }
}

TEST(MatchConnection, OnceClosedNeitherReconnectsNorReports) {
    Line line;
    line.Suffer(DisconnectReason::TimedOut);
    // Close falls between the trouble and its retry, due after 200 ms, so the pending retry must
    // lapse too. The one level heard was raised before this.
    line.Connection.Close();
    line.Suffer(DisconnectReason::TimedOut);
    line.Suffer(RejectReason::Custom);

    EXPECT_EQ(line.Wait(10s), 0);
    EXPECT_THAT(line.Levels, ElementsAre(2));
    EXPECT_THAT(line.Failures, IsEmpty());
}

} // namespace
} // namespace vexa
