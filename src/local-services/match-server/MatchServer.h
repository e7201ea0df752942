#pragma once

#include "local-services/Luck.h"
#include "local-services/match-server/MatchOutcome.h"
#include "local-services/match-server/MatchRules.h"
#include "platform/messaging/MessagingServer.h"
#include "shared/functions/GameSessionInfo.h"

namespace vexa::services {

class HostedMatch;

/// Runs all matches behind one port, and leads each client to the match that its ticket is for.
class MatchServer {
public:
    static constexpr size_t MaxClients = 1000;

    MatchServer(INetwork& network, const std::string& host, uint16_t port, const Clock& clock, Chances& chances,
                MatchRules rules);
    ~MatchServer();

    /// From now on the session's tickets are let in.
    void Open(const GameSessionInfo& session);

    void Update();

    uint16_t Port() const { return _server.Port(); }

    Event<const MatchOutcome&> MatchFinished;

private:
    void AnswerRequest(ConnectionId connection, const Message& request);

    const Clock& _clock;
    Chances& _chances;
    MatchRules _rules;
    MessagingServer _server;
    std::vector<std::unique_ptr<HostedMatch>> _matches;
    Subscriptions _subscriptions;
};

} // namespace vexa::services
