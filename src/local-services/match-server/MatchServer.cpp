#include "local-services/match-server/MatchServer.h"

#include "core/GameLog.h"
#include "local-services/match-server/HostedMatch.h"
#include "match-protocol/MessageHelpers.h"
#include "platform/storage/Secrets.h"

namespace vexa::services {
namespace {

constexpr size_t MatchIdBytes = 16;

} // namespace

MatchServer::MatchServer(INetwork& network, const std::string& host, uint16_t port, const Clock& clock,
                         Chances& chances, MatchRules rules, MatchJournal* journal)
    : _clock(clock),
      _chances(chances),
      _rules(std::move(rules)),
      _journal(journal),
      _server(network, clock, host, port, MaxClients) {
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

std::vector<Seat> MatchServer::Reopen() {
    std::vector<Seat> seats;
    if (!_journal) return seats;

    for (MatchJournal::Entry& entry : _journal->ReadAll()) {
        GameLog::Info("Match {} goes on from tick {}", entry.MatchId, entry.LastTick);
        Host(std::make_unique<HostedMatch>(std::move(entry), _server, _clock, _journal));
        const HostedMatch& match = *_matches.back();
        if (!match.HasEnded()) seats.insert(seats.end(), match.Seats().begin(), match.Seats().end());
    }
    _journal->Commit();
    return seats;
}

void MatchServer::Open(const GameSessionInfo& session) {
    Host(std::make_unique<HostedMatch>(SecureRandomHex(MatchIdBytes), MatchSetup::For(session, _rules, _chances),
                                       _server, _clock, _journal));
}

void MatchServer::Host(std::unique_ptr<HostedMatch> match) {
    match->Finished.Subscribe([this](const MatchOutcome& outcome) { MatchFinished.Raise(outcome); }).Detach();
    _matches.push_back(std::move(match));
}

void MatchServer::Update() {
    _server.Update();
    for (const auto& match : _matches) match->Update();

    // Nobody hears of a tick that a restart could take back.
    if (!_journal || _journal->Commit()) {
        for (const auto& match : _matches) match->Deliver();
    }

    std::erase_if(_matches, [this](const auto& match) {
        if (!match->IsClosed()) return false;
        if (_journal) LetGoOnceBoth(match->MatchId(), _credited, _closed);
        return true;
    });
    _server.Flush();
}

void MatchServer::Forget(const std::string& matchId) {
    if (_journal) LetGoOnceBoth(matchId, _closed, _credited);
}

/// One of the two has happened to the match; `other` holds those to which the other one has.
void MatchServer::LetGoOnceBoth(const std::string& matchId, std::set<std::string>& other,
                                std::set<std::string>& happened) {
    if (other.erase(matchId) != 0) {
        _journal->Remove(matchId);
    } else {
        happened.insert(matchId);
    }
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
