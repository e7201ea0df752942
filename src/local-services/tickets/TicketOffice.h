#pragma once

#include "core/Event.h"
#include "core/Mutex.h"
#include "core/RefusalTally.h"
#include "local-services/ServiceRequest.h"
#include "local-services/match-server/SeatBook.h"
#include "local-services/tickets/Ticket.h"

#include <vector>

namespace vexa::services {

/// Hands out tickets and pairs their holders, first come first served. Only a ticket that is being watched is paired,
/// and only with its match's seats, which the office takes from the match server's `SeatBook` as it forms the match.
/// When they are all held, the tickets wait, and their streams say so; the next free seat goes to the ticket whose
/// address holds the fewest, the longer waiting first among equals.
class TicketOffice {
public:
    /// Long enough to restart the game and pick the search up again.
    static constexpr std::chrono::seconds LapseAfter{30};

    /// What is said in the log, in counts.
    static constexpr std::string_view WaitingForSeat = "A ticket waits for a seat: every seat is held";

    TicketOffice(const Clock& clock, std::chrono::milliseconds botAfter)
        : _clock(clock), _botAfter(botAfter), _refusals(clock) {}

    /// Without seats, every match that can be paired is formed.
    void UseSeats(SeatBook& seats) { _seats = &seats; }

    /// Replaces any ticket that the player had.
    const Ticket& Issue(PlayerDataChunk player);

    /// A ticket whose match has outlived a restart. Its holder is known by their entity id alone.
    void Readmit(std::string ticketId, std::string entityId);

    /// The ticket with which the player waits or plays, or null.
    const Ticket* FindOpen(const std::string& entityId) const;

    void Close(const std::string& entityId);
    /// Only this ticket, whoever holds it.
    void CloseTicket(const std::string& ticketId);

    /// Answers a request to listen to a ticket; `serverAddress` is where this caller will find its match.
    ServiceResponse Watch(const ServiceRequest& request, std::string serverAddress);

    void Update();

    const RefusalTally& Refusals() const { return _refusals; }
    /// Says what has not been said yet, due or not, as the services stop.
    void ReportAllRefusals() { _refusals.ReportAll(); }

    /// Two players, the longer waiting first, or one who is to meet the AI opponent.
    Event<const GameSessionInfo&> MatchFormed;

private:
    /// False, with nothing changed, if the seats are not to be had.
    bool FormMatch(std::initializer_list<Ticket*> tickets);
    void WaitForSeat(Ticket& ticket);
    void CloseIf(const std::function<bool(const Ticket&)>& isDue);

    const Clock& _clock;
    std::chrono::milliseconds _botAfter;
    SeatBook* _seats = nullptr;
    RefusalTally _refusals;

    /// Oldest first. A stream shares its ticket, to tell of its end.
    std::vector<std::shared_ptr<Ticket>> _open;
};

/// The ticket office and the lock of its own that every thread takes to reach it: the backend's calls, the ticket
/// streams and the matches' update. A visit holds the lock for its whole length, so that what it finds cannot change
/// under it; it must not wait for anything else, nor read the network, nor write to a disk. The office raises
/// `MatchFormed` during a visit, so whoever hears it only takes note, and opens the match after the visit.
class TicketCounter {
public:
    TicketCounter(const Clock& clock, std::chrono::milliseconds botAfter) : _office(clock, botAfter) {}

    template <class Errand>
    decltype(auto) Visit(Errand&& errand) EXCLUDES(_lock) {
        const MutexLock lock(_lock);
        return std::forward<Errand>(errand)(_office);
    }

    /// Answers a request to listen to a ticket. Its stream reads the ticket only with the lock held.
    ServiceResponse Watch(const ServiceRequest& request, std::string serverAddress) EXCLUDES(_lock);

private:
    class GuardedStream;
    /// Only so that the services can declare where their locks stand to this one.
    friend class Services;

    Mutex _lock;
    TicketOffice _office GUARDED_BY(_lock);
};

} // namespace vexa::services
