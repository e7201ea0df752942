#pragma once

#include "core/RefusalTally.h"
#include "core/SharedTotal.h"
#include "local-services/Luck.h"
#include "local-services/match-server/MatchOutcome.h"
#include "local-services/match-server/MatchRules.h"
#include "local-services/match-server/Seat.h"
#include "platform/messaging/MessagingServer.h"
#include "shared/functions/GameSessionInfo.h"

#include <functional>
#include <map>
#include <set>

namespace vexa::services {

class HostedMatch;
class MatchJournal;

/// Runs all matches behind one port, and leads each client to the match that its ticket is for. Only one thread uses
/// it, and so its journal and its socket.
///
/// Seats are a total shared among the addresses that the players come from (`SharedTotal`): a player who is let in
/// takes one, and gives it back when its connection ends. When they are all taken, the address that holds the most
/// makes room for a newcomer: with its oldest seat in a match that has not begun, whose player loses nothing yet; or,
/// when every seat is in a running match, with its oldest seat of all, but only if it holds at least two more than the
/// newcomer then would. So a crowd of addresses cannot keep another out however long it plays, and a player alone on
/// their address is never sent away for another.
///
/// While the journal cannot be written, no match makes a tick: each stands still where it stood, and is called off if
/// that lasts too long (`HostedMatch::StandStill`).
class MatchServer {
public:
    /// Seats across all matches, unless it is told otherwise.
    static constexpr size_t DefaultSeats = 1000;

    /// What is said in the log, in counts.
    static constexpr std::string_view RefusedSeat = "Refused a seat: every seat is taken";
    static constexpr std::string_view SeatGaveWay =
        "Took a seat back from the address that holds the most, for another";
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

    /// From now on the session's tickets are let in.
    void Open(const GameSessionInfo& session);

    void Update();

    /// The match's outcome is in the players' accounts, so the journal can let go of it once it has closed.
    void Forget(const std::string& matchId);

    uint16_t Port() const { return _server.Port(); }

    /// While set, the journal cannot keep ticks, and every match that is still to be decided stands still.
    bool IsWaiting() const { return _isWaiting; }

    const SharedTotal& SeatsTaken() const { return _seats; }
    const RefusalTally& Refusals() const { return _refusals; }
    /// Says what has not been said yet, due or not, as the server stops.
    void ReportAllRefusals() { _refusals.ReportAll(); }

    Event<const MatchOutcome&> MatchFinished;

private:
    /// The seat that a connection holds, while it is connected.
    struct Place {
        SharedTotal::Share Share;
        /// The address by which it is counted.
        std::string Group;
        /// Outlives the place: a match sends every connection away before it closes.
        const HostedMatch* Match = nullptr;
        bool IsKept = false;
        /// Ever more: the oldest place of an address is the first to go.
        uint64_t Order = 0;
    };

    void Host(std::unique_ptr<HostedMatch> match);
    void AnswerRequest(ConnectionId connection, const Message& request);
    HostedMatch* MatchFor(std::string_view ticketId);
    bool TakePlace(ConnectionId connection, const HostedMatch& match);
    bool MakeRoomInARunningMatch(const std::string& newcomer);
    void MovePlace(ConnectionId from, ConnectionId to);
    void SendAway(ConnectionId connection);
    void LetGoOf(ConnectionId connection);
    std::map<ConnectionId, Place>::iterator ErasePlace(std::map<ConnectionId, Place>::iterator place);
    void LetGoOnceBoth(const std::string& matchId, std::set<std::string>& other, std::set<std::string>& happened);

    const Clock& _clock;
    Chances& _chances;
    MatchRules _rules;
    MatchJournal* _journal;
    MessagingServer _server;
    SharedTotal _seats;
    RefusalTally _refusals;
    std::vector<std::unique_ptr<HostedMatch>> _matches;
    Subscriptions _subscriptions;

    std::map<ConnectionId, Place> _places;
    /// How many places each address holds.
    std::map<std::string, size_t> _placesByGroup;
    uint64_t _nextPlace = 0;
    /// The places that were asked to make room while a newcomer took its seat; they are sent away right after.
    std::vector<uint64_t> _givingWay;

    bool _isWaiting = false;

    // A match leaves the journal when it has both closed and been credited, in either order.
    std::set<std::string> _credited;
    std::set<std::string> _closed;
};

} // namespace vexa::services
