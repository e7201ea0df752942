#pragma once

#include "local-services/FairTurns.h"
#include "local-services/ServicesSettings.h"
#include "local-services/backend/Backend.h"
#include "local-services/backend/MatchLedger.h"
#include "local-services/match-server/MatchJournal.h"
#include "local-services/match-server/MatchServer.h"
#include "local-services/tickets/TicketOffice.h"

#include <map>
#include <optional>

namespace vexa::services {

/// The backend, the ticket office and the match server, wired together. It has no thread and opens no socket of its
/// own: `LocalServices` runs it for the game, and a test may drive it by hand.
///
/// The backend's turn covers what writes to the players' store and the accounts, and goes round the callers that wait
/// for it (`FairTurns`), each of whom has only a few calls in flight; a call that only reads runs on a reader
/// connection of its own beside it, without the turn, and the readers too are taken in turn. The match server and its
/// journal belong to the matches' update alone, which never waits for a call. The ticket office has a lock of its own,
/// held only for the office's own work and never across a disk's sync or a read from the network, so that no call waits
/// for the journal. What the two sides hand each other goes through small queues: matches formed by the office, to be
/// opened by the update; outcomes of finished matches, which the backend books before the next call that reads or
/// writes; matches that the backend has credited, for the server to forget. A request is read and checked, and its
/// token looked up in memory, before any turn is taken.
class Services {
public:
    /// The game keeps at most three calls open at once, so it never meets the bound of one account (a live token, in
    /// truth: one player on two devices holds two; a token that no player holds is refused before it counts). An
    /// address may be a household's, with a few devices and players behind it.
    static constexpr FairTurns::Bounds CallBounds{.PerAccount = 4, .PerAddress = 16};

    /// Opens again every match that was running when they last stopped. Throws `std::runtime_error` if the players'
    /// database cannot be opened or the port is taken.
    Services(const ServicesSettings& settings, const Clock& clock, INetwork& network);

    /// From any thread. The clock must outlive a stream in the response.
    ServiceResponse Answer(const ServiceRequest& request);

    /// Pairs waiting players and runs the matches up to the clock's time; then books what they have won.
    void Update() {
        UpdateMatches();
        UpdateBackend();
    }

    /// The matches' side of `Update`, which never waits for a backend call.
    void UpdateMatches();

    /// The backend's side of `Update`: credits finished matches, and tries again those that the store refused.
    void UpdateBackend();

    uint16_t Port() const { return _port; }

    /// Says every refusal that has not been said yet, due or not; as the services stop, with no update running.
    void ReportAllRefusals();

    /// For a test that drives the services from one thread.
    PlayerStore& Players() { return _context.Players; }
    /// The matches' seats, safe from any thread: for a test that fills the server.
    SeatBook& Seats() { return _matches.Seats(); }

private:
    /// On the matches' update, with no lock held.
    void Settle(const MatchOutcome& outcome);

    /// Whether an outcome that changes the player's data waits to be booked; for a player that is not known, any.
    bool HasWinningsToBook(const std::optional<std::string>& player) EXCLUDES(_trayLock);

    /// Called with the backend's turn held.
    void BookWinnings() EXCLUDES(_trayLock);

    std::string _listenAddress;
    Chances _chances;
    BackendContext _context;
    /// Without a data directory the store is in memory, where only its own connection sees it: then there are no
    /// readers, and every call goes to the writer with the turn.
    ReaderConnections _readers;

    /// A call visits the ticket office with the turn held, and the office's errands never wait for the turn.
    FairTurns _backendTurn ACQUIRED_BEFORE(_tickets._lock){CallBounds};

    TicketCounter _tickets;
    Backend _backend{_context, _tickets};
    MatchLedger _ledger{_context};
    /// Only the matches' update writes to it. None without a data directory.
    std::unique_ptr<MatchJournal> _journal;
    /// Only the matches' update touches it, once it has been opened.
    MatchServer _matches;
    const uint16_t _port;
    Subscriptions _subscriptions;

    /// What the matches' update is to hand to the server: sessions formed during a visit to the ticket office, and
    /// matches whose outcomes the backend has credited.
    /// Taken by the office's own errands as they form matches, with the office's lock held, and by the booking with the
    /// turn held; nothing is locked or waited for while it is held.
    Mutex _handoverLock ACQUIRED_AFTER(_tickets._lock, _backendTurn);
    std::vector<GameSessionInfo> _formed GUARDED_BY(_handoverLock);
    std::vector<std::string> _credited GUARDED_BY(_handoverLock);

    /// Outcomes of finished matches on their way from the matches to the backend.
    Mutex _trayLock;
    std::vector<MatchOutcome> _tray GUARDED_BY(_trayLock);
    /// For each player, the outcomes that change their data in the tray and those taken out of it that are still being
    /// booked: a reader of theirs that came while the backend's own round was booking them would read their data from
    /// before. Nobody else's read waits for them.
    std::map<std::string, int> _unbooked GUARDED_BY(_trayLock);
};

} // namespace vexa::services
