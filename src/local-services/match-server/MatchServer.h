#pragma once

#include "local-services/Luck.h"
#include "local-services/match-server/MatchOutcome.h"
#include "local-services/match-server/MatchRules.h"
#include "local-services/match-server/Seat.h"
#include "platform/messaging/MessagingServer.h"
#include "shared/functions/GameSessionInfo.h"

#include <set>

namespace vexa::services {

class HostedMatch;
class MatchJournal;

/// Runs all matches behind one port, and leads each client to the match that its ticket is for.
class MatchServer {
public:
    static constexpr size_t MaxClients = 1000;

    /// With a journal, which must outlive it, every match is written down before its players hear of a tick.
    MatchServer(INetwork& network, const std::string& host, uint16_t port, const Clock& clock, Chances& chances,
                MatchRules rules, MatchJournal* journal = nullptr);
    ~MatchServer();

    /// Opens every match of the journal again, where it was left. Gives the seats of those that go on, whose tickets
    /// are to be let in again: a match that had ended before has closed its tickets, and a player who starts their
    /// game again is not led back into it.
    std::vector<Seat> Reopen();

    /// From now on the session's tickets are let in.
    void Open(const GameSessionInfo& session);

    void Update();

    /// The match's outcome is in the players' accounts, so the journal can let go of it once it has closed.
    void Forget(const std::string& matchId);

    uint16_t Port() const { return _server.Port(); }

    Event<const MatchOutcome&> MatchFinished;

private:
    void Host(std::unique_ptr<HostedMatch> match);
    void AnswerRequest(ConnectionId connection, const Message& request);
    void LetGoOnceBoth(const std::string& matchId, std::set<std::string>& other, std::set<std::string>& happened);

    const Clock& _clock;
    Chances& _chances;
    MatchRules _rules;
    MatchJournal* _journal;
    MessagingServer _server;
    std::vector<std::unique_ptr<HostedMatch>> _matches;
    Subscriptions _subscriptions;

    // A match leaves the journal when it has both closed and been credited, in either order.
    std::set<std::string> _credited;
    std::set<std::string> _closed;
};

} // namespace vexa::services
