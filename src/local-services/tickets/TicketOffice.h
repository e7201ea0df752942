#pragma once

#include "core/Event.h"
#include "local-services/ServiceRequest.h"
#include "local-services/tickets/Ticket.h"

#include <mutex>
#include <vector>

namespace vexa::services {

/// Hands out tickets and pairs their holders, first come first served. Only a ticket that is being watched is paired.
class TicketOffice {
public:
    /// Long enough to restart the game and pick the search up again.
    static constexpr std::chrono::seconds LapseAfter{30};

    TicketOffice(const Clock& clock, std::chrono::milliseconds botAfter) : _clock(clock), _botAfter(botAfter) {}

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

    /// Two players, the longer waiting first, or one who is to meet the AI opponent.
    Event<const GameSessionInfo&> MatchFormed;

private:
    void FormMatch(std::initializer_list<Ticket*> tickets);
    void CloseIf(const std::function<bool(const Ticket&)>& isDue);

    const Clock& _clock;
    std::chrono::milliseconds _botAfter;

    /// Oldest first. A stream shares its ticket, to tell of its end.
    std::vector<std::shared_ptr<Ticket>> _open;
};

/// The office as the backend reaches it, from calls that run beside the matches. A visit holds the matches' turn for
/// its whole length, so that what it finds cannot change under it; it must not wait for anything else.
class TicketCounter {
public:
    TicketCounter(TicketOffice& office, std::mutex& matchTurn) : _office(office), _matchTurn(matchTurn) {}

    template <class Errand>
    decltype(auto) Visit(Errand&& errand) {
        const std::scoped_lock lock(_matchTurn);
        return std::forward<Errand>(errand)(_office);
    }

private:
    TicketOffice& _office;
    std::mutex& _matchTurn;
};

} // namespace vexa::services
