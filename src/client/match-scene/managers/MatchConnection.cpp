/*
 * Holds the line to one match server and turns each failed connection or disconnection into a
 * delayed retry, a final failure, a notice that the server has left, or just a log entry. Client
 * events come in through `OnConnectionFailed` and `OnDisconnected`; troubles worth another try go
 * on to `Retry`, which counts them by failure reason and schedules `ConnectAfter`. The counts last
 * as long as the object, so a successful reconnection does not refill a budget.
 */
#include "client/match-scene/managers/MatchConnection.h"

#include "core/GameLog.h"
#include "match-protocol/MessageHelpers.h"

namespace vexa {

using namespace std::chrono_literals;
using Failure = ConnectionFailureReason;

// How one kind of trouble is retried. `WhenSpent` is both the failure raised when the budget is
// used up and the key under which retries are counted, so two rules with the same value would
// share one count.
struct MatchConnection::RetryRule {
    int Budget;
    int ThreatLevel;
    std::chrono::milliseconds Delay;
    Failure WhenSpent;
};

namespace {

// Passed to the client for each call of `Connect`; the retry budgets here come on top of it.
constexpr int MaxConnectionAttempts = 10;

} // namespace

MatchConnection::MatchConnection(INetwork& network, Scheduler& scheduler, std::string address, std::string ticketId)
    : _scheduler(scheduler),
      _serverAddress(std::move(address)),
      _ticketId(std::move(ticketId)),
      _client(network, scheduler.GetClock()) {
    _subscriptions += _client.Connected.Subscribe(
        [this] { GameLog::Info("Client.Connected. sender: CLIENT, args: {}", _serverAddress); });
    _subscriptions += _client.ConnectionFailed.Subscribe(std::bind_front(&MatchConnection::OnConnectionFailed, this));
    _subscriptions += _client.Disconnected.Subscribe(std::bind_front(&MatchConnection::OnDisconnected, this));
    // Comes last so that the handlers are in place before the client has anything to report.
    ConnectToServer();
}

void MatchConnection::Close() {
    // The handlers go first, so that the disconnection below cannot reach `OnDisconnected` and
    // start a new retry. Reconnections that are still waiting out their delay are cancelled as
    // well.
    _subscriptions.Clear();
    _reconnections.CancelAll();
    _client.Disconnect();
}

void MatchConnection::ConnectToServer() {
    _client.Connect(_serverAddress, MaxConnectionAttempts, MessageHelpers::CreateConnectionRequest(_ticketId));
}

Task<> MatchConnection::ConnectAfter(std::chrono::milliseconds delay) {
    co_await _scheduler.Delay(delay);
    GameLog::Info("Trying to reconnect");
    ConnectToServer();
}

void MatchConnection::Retry(const RetryRule& rule) {
    // A reason seen for the first time starts at 0. With a budget of 4, the first four troubles
    // each get a retry and the fifth raises `Failed`.
    int& granted = _retriesGranted[rule.WhenSpent];
    if (granted >= rule.Budget) return Failed.Raise(rule.WhenSpent);

    ++granted;
    Troubled.Raise(rule.ThreatLevel);
    _reconnections.Start(ConnectAfter(rule.Delay));
}

void MatchConnection::OnConnectionFailed(RejectReason reason, const Message& data) {
    switch (reason) {
    case RejectReason::NoConnection:
        return Retry({.Budget = 4, .ThreatLevel = 2, .Delay = 200ms, .WhenSpent = Failure::CouldNotFindServer});
    case RejectReason::AlreadyConnected:
        return GameLog::Info("Client is already connected. Will not establish new connection");
    case RejectReason::ServerFull:
        GameLog::Warning("The server is full");
        // The five waits give a full server up to 22.5 seconds in all to free a place, besides the
        // time that connecting takes.
        return Retry({.Budget = 5, .ThreatLevel = 4, .Delay = 4500ms, .WhenSpent = Failure::ServerWasFull});
    case RejectReason::Rejected:
        GameLog::Warning("Connection Rejected");
        return Retry({.Budget = 2, .ThreatLevel = 2, .Delay = 400ms, .WhenSpent = Failure::Rejected});
    case RejectReason::Custom: return OnRejectedWithReason(data);
    }
    GameLog::Info("Unknown Reject reason. Declaring as failure");
    Failed.Raise(Failure::Unknown);
}

// These rejections are final and get no retry. A message that cannot be read, or a reason not
// listed, falls through to `Unknown`.
void MatchConnection::OnRejectedWithReason(const Message& data) {
    if (const auto reason = MessageHelpers::ReadRejectionMessage(data)) {
        switch (*reason) {
        case MMRejectionReason::EntityIdIsAlreadyConnected:
            GameLog::Info("EntityId is already connected");
            return Failed.Raise(Failure::EntityIdAlreadyConnected);
        case MMRejectionReason::TicketIdNotFound:
            GameLog::Info("TicketId is incorrect");
            return Failed.Raise(Failure::IncorrectTicketId);
        case MMRejectionReason::HitMaxConnectionAttempts:
            GameLog::Info("Tried to connect too many times");
            return Failed.Raise(Failure::HitMaxConnectionAttempts);
        }
    }
    GameLog::Info("Unknown custom reject reason. Declaring as failure");
    Failed.Raise(Failure::Unknown);
}

void MatchConnection::OnDisconnected(DisconnectReason reason, const Message& data) {
    switch (reason) {
    case DisconnectReason::NeverConnected: return GameLog::Error("OnDisconnected: NeverConnected");
    case DisconnectReason::ConnectionRejected:
        GameLog::Error("OnDisconnected: ConnectionRejected");
        // Not a direct failure: whoever listens can let the match run out on the ticks it has, and
        // use the reason only if they do not suffice.
        return ServerLeft.Raise(Failure::Rejected);
    case DisconnectReason::TransportError:
        GameLog::Error("OnDisconnected: TransportError: Reconnecting in 0.2s");
        return Retry({.Budget = 5, .ThreatLevel = 2, .Delay = 200ms, .WhenSpent = Failure::TransportError});
    case DisconnectReason::TimedOut:
        GameLog::Error("OnDisconnected: TimedOut: Reconnecting in 0.2s");
        // Counted apart from transport errors, so five of each can be retried before a sixth of
        // either kind fails.
        return Retry({.Budget = 5, .ThreatLevel = 2, .Delay = 200ms, .WhenSpent = Failure::TimedOut});
    case DisconnectReason::Kicked: return OnKicked(data);
    case DisconnectReason::ServerStopped:
        GameLog::Info("Server stopped");
        return ServerLeft.Raise(Failure::CouldNotFindServer);
    case DisconnectReason::Disconnected: return GameLog::Info("Client disconnected.");
    case DisconnectReason::PoorConnection:
        GameLog::Error("OnDisconnected: PoorConnection");
        return Retry({.Budget = 10, .ThreatLevel = 3, .Delay = 200ms, .WhenSpent = Failure::PoorConnection});
    }
    Failed.Raise(Failure::Unknown);
}

void MatchConnection::OnKicked(const Message& data) {
    if (const auto reason = MessageHelpers::ReadDisconnectionMessage(data)) {
        switch (*reason) {
        case MMDisconnectionReason::GameCompleted:
            GameLog::Info("GameCompleted disconnection message received");
            // The server is done with the match, so this reason matters only if the client did not
            // get all the ticks it needs to finish.
            return ServerLeft.Raise(Failure::PoorConnection);
        case MMDisconnectionReason::HitMaxClientInputLimit:
            GameLog::Error("OnDisconnected: Kicked: HitMaxClientInput");
            return Failed.Raise(Failure::HitMaxClientInput);
        case MMDisconnectionReason::HitMaxGameTickPatchRequestLimit:
            GameLog::Error("OnDisconnected: Kicked: HitMaxGameTickPatchRequest");
            return Failed.Raise(Failure::HitMaxGameTickPatchRequest);
        }
    }
    Failed.Raise(Failure::Unknown);
}

} // namespace vexa
