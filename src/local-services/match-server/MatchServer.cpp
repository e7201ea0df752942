#include "local-services/match-server/MatchServer.h"

#include "local-services/match-server/HostedMatch.h"
#include "match-protocol/MessageHelpers.h"

namespace vexa::services {

MatchServer::MatchServer(INetwork& network, const std::string& host, uint16_t port, const Clock& clock,
                         Chances& chances, MatchRules rules)
    : _clock(clock), _chances(chances), _rules(std::move(rules)), _server(network, clock, host, port, MaxClients) {
    _subscriptions += _server.ConnectionRequested.Subscribe(
        [this](ConnectionId connection, const Message& request) { AnswerRequest(connection, request); });
    _subscriptions += _server.MessageReceived.Subscribe([this](ConnectionId connection, const Message& message) {
        for (const auto& match : _matches) match->Receive(connection, message);
    });
    _subscriptions += _server.ClientDisconnected.Subscribe([this](ConnectionId connection) {
        for (const auto& match : _matches) match->Lose(connection);
    });
}

MatchServer::~MatchServer() = default;

void MatchServer::Open(const GameSessionInfo& session) {
    auto match = std::make_unique<HostedMatch>(MatchSetup::For(session, _rules, _chances), _server, _clock);
    match->Finished.Subscribe([this](const MatchOutcome& outcome) { MatchFinished.Raise(outcome); }).Detach();
    _matches.push_back(std::move(match));
}

void MatchServer::Update() {
    _server.Update();
    for (const auto& match : _matches) match->Update();
    std::erase_if(_matches, [](const auto& match) { return match->IsClosed(); });
    _server.Flush();
}

void MatchServer::AnswerRequest(ConnectionId connection, const Message& request) {
    if (const auto ticketId = MessageHelpers::ReadConnectionRequest(request)) {
        for (const auto& match : _matches) {
            if (match->TryAnswerRequest(connection, *ticketId)) return;
        }
    }
    _server.Reject(connection, MessageHelpers::CreateRejectionMessage(MMRejectionReason::TicketIdNotFound));
}

} // namespace vexa::services
