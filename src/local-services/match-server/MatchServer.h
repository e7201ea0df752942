#pragma once

#include "core/RefusalTally.h"
#include "local-services/Luck.h"
#include "local-services/match-server/MatchOutcome.h"
#include "local-services/match-server/MatchRules.h"
#include "local-services/match-server/Seat.h"
#include "local-services/match-server/SeatBook.h"
#include "platform/messaging/MessagingServer.h"
#include "shared/functions/GameSessionInfo.h"

#include <functional>
#include <map>
#include <set>
#include <unordered_map>

namespace vexa::services {

class HostedMatch;
class MatchJournal;

/// Runs all matches behind one port, and leads each client to the match that its ticket is for. Only one thread uses
/// it, and so its journal and its socket.
///
/// Every match holds a seat for each of its players from when it is formed until it has closed (`SeatBook`), so a
/// player who shows their ticket always finds their seat, however full the server is, and nobody's seat is ever given
/// to another. When they are all held, the ticket office keeps newcomers waiting until one is given back.
///
/// While the journal cannot be written, no match makes a tick: each stands still where it stood, and is called off if
/// that lasts too long (`HostedMatch::StandStill`).
class MatchServer {
public:
    /// Seats across all matches, unless it is told otherwise.
    static constexpr size_t DefaultSeats = 1000;

    /// What is said in the log, in counts.
    static constexpr std::string_view NobodyCame = "Ended a match for nothing: none of its players came";
    static constexpr std::string_view CalledOff =
        "Called a match off: the match journal could not be written for too long";

    /// With a journal, which must outlive it, every match is written down before its players hear of a tick.
    MatchServer(INetwork& network, const std::string& host, uint16_t port, const Clock& clock, Chances& chances,
                MatchRules rules, MatchJournal* journal = nullptr, size_t seats = DefaultSeats);
    ~MatchServer();

    /// Opens every match of the journal again, where it was left, but for one that had not ended there and that
    /// `isSettled` says is in its players' accounts: it was called off while its end could not be written, and is not
    /// played again.
    /// Gives the seats of those that go on, whose tickets are to be let in again: a match that had ended before has
    /// closed its tickets, and a player who starts their game again is not led back into it.
    std::vector<Seat> Reopen(const std::function<bool(const std::string& matchId)>& isSettled = {});

    /// From now on the session's tickets are let in. Its seats are those that the ticket office took for it, or, if it
    /// took none, whichever are free; false, with nothing opened, if there are too few.
    bool Open(const GameSessionInfo& session);

    void Update();

    /// The match's outcome is in the players' accounts, so the journal can let go of it once it has closed.
    void Forget(const std::string& matchId);

    uint16_t Port() const { return _server.Port(); }

    /// While set, the journal cannot keep ticks, and every match that is still to be decided stands still.
    bool IsWaiting() const { return _isWaiting; }

    /// The ticket office takes the seats of the matches that it forms here, from any thread.
    SeatBook& Seats() { return _seats; }
    const SeatBook& Seats() const { return _seats; }
    const RefusalTally& Refusals() const { return _refusals; }
    /// Says what has not been said yet, due or not, as the server stops.
    void ReportAllRefusals() { _refusals.ReportAll(); }

    Event<const MatchOutcome&> MatchFinished;

private:
    void Host(std::unique_ptr<HostedMatch> match);
    void AnswerRequest(ConnectionId connection, const Message& request);
    HostedMatch* MatchFor(std::string_view ticketId);
    void LetGoOnceBoth(const std::string& matchId, std::set<std::string>& other, std::set<std::string>& happened);

    const Clock& _clock;
    Chances& _chances;
    MatchRules _rules;
    MatchJournal* _journal;
    MessagingServer _server;
    SeatBook _seats;
    RefusalTally _refusals;
    struct Hosted {
        std::unique_ptr<HostedMatch> Match;
        /// Until then an update of the match would do nothing (`HostedMatch::QuietUntil`), so it is passed over without
        /// a look: with hundreds of matches on ten updates a tick, looking into each at every update costs more than
        /// what the few that are due do.
        Clock::TimePoint QuietUntil{};
        bool IsClosed = false;
    };

    std::vector<Hosted> _matches;
    /// The match that each connection showed its ticket to, so that its messages go to that match alone rather than
    /// past every match; a match ignores those of a connection that it has sent away since.
    std::unordered_map<ConnectionId, HostedMatch*> _matchOf;
    Subscriptions _subscriptions;

    bool _isWaiting = false;

    // A match leaves the journal when it has both closed and been credited, in either order.
    std::set<std::string> _credited;
    std::set<std::string> _closed;
};

} // namespace vexa::services
