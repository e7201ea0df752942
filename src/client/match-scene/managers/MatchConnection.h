#pragma once

#include "client/match-scene/managers/ConnectionFailureReason.h"
#include "core/Scheduler.h"
#include "core/TaskScope.h"
#include "platform/messaging/MessagingClient.h"

#include <map>
#include <string>

namespace vexa {

/// The line to a match server. It mends itself after each kind of trouble, as often as that kind's budget for the
/// match allows.
class MatchConnection {
public:
    /// Starts connecting at once.
    MatchConnection(INetwork& network, Scheduler& scheduler, std::string address, std::string ticketId);

    /// A retry is coming; the worse the trouble, the higher the level, from 1 to 4.
    Event<int> Troubled;
    Event<ConnectionFailureReason> Failed;

    /// The server has hung up for good. That is a failure, for the reason given, only if ticks are still missing.
    Event<ConnectionFailureReason> ServerLeft;

    MessagingClient& Client() { return _client; }

    /// Disconnects. Nothing is retried or reported from then on.
    void Close();

private:
    struct RetryRule;

    void ConnectToServer();
    Task<> ConnectAfter(std::chrono::milliseconds delay);
    void Retry(const RetryRule& rule);

    void OnConnectionFailed(RejectReason reason, const Message& data);
    void OnRejectedWithReason(const Message& data);
    void OnDisconnected(DisconnectReason reason, const Message& data);
    void OnKicked(const Message& data);

    Scheduler& _scheduler;
    std::string _serverAddress;
    std::string _ticketId;
    MessagingClient _client;
    std::map<ConnectionFailureReason, int> _retriesGranted;
    Subscriptions _subscriptions;
    TaskScope _reconnections;
};

} // namespace vexa
