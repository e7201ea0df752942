/*
 * Issues tickets, and at each update drops the lapsed ones and pairs those being watched, as far
 * as seats allow. Tickets are shared with their streams: the office writes the match time, the
 * wait for a seat and the closing into them, and the streams read these and report back whether
 * anyone is watching. The counter puts one lock around the office and around the streams it hands
 * out, because connection threads read and drop those.
 */
#include "local-services/tickets/TicketOffice.h"

#include "core/SharedTotal.h"
#include "local-services/tickets/TicketStream.h"
#include "match-listener/MatchListenerClient.h"
#include "platform/storage/Secrets.h"

namespace vexa::services {
namespace {

constexpr size_t TicketIdBytes = 16;

} // namespace

const Ticket& TicketOffice::Issue(PlayerDataChunk player) {
    // Closing the old ticket first leaves a player with at most one open ticket, which is what
    // lets FindOpen stop at the first it finds.
    Close(player.EntityId);
    return *_open.emplace_back(
        std::make_shared<Ticket>(Ticket{SecureRandomHex(TicketIdBytes), std::move(player), _clock.Now()}));
}

void TicketOffice::Readmit(std::string ticketId, std::string entityId) {
    Close(entityId);
    // The last of the three times is the match time. With it set, Update neither pairs this ticket
    // nor lets it lapse, so it stays until it is closed by player or by id.
    _open.push_back(std::make_shared<Ticket>(
        Ticket{std::move(ticketId), {.EntityId = std::move(entityId)}, _clock.Now(), _clock.Now(), _clock.Now()}));
}

const Ticket* TicketOffice::FindOpen(const std::string& entityId) const {
    const auto found =
        std::ranges::find_if(_open, [&](const auto& ticket) { return ticket->Holder.EntityId == entityId; });
    return found == _open.end() ? nullptr : found->get();
}

void TicketOffice::Close(const std::string& entityId) {
    CloseIf([&](const Ticket& ticket) { return ticket.Holder.EntityId == entityId; });
}

void TicketOffice::CloseTicket(const std::string& ticketId) {
    CloseIf([&](const Ticket& ticket) { return ticket.Id == ticketId; });
}

ServiceResponse TicketOffice::Watch(const ServiceRequest& request, std::string serverAddress) {
    const auto found = std::ranges::find(_open, request.Header(MatchListenerClient::TicketIdHeader), &Ticket::Id);

    // One answer for both, so that it does not give away which tickets exist.
    if (found == _open.end() || (*found)->Holder.EntityId != request.Header(MatchListenerClient::EntityIdHeader)) {
        return {HttpStatus::NotFound, MatchmakingMessage::Error("This player has no such ticket")};
    }
    (*found)->Address = request.PeerAddress;
    const bool toldOfWaiting = !request.Header(MatchListenerClient::WaitsForSeatHeader).empty();
    // The stream shares ownership of the ticket, so it can still read the closing after the office
    // has let go of it.
    return {.Stream = std::make_unique<TicketStream>(*found, std::move(serverAddress), _clock, toldOfWaiting)};
}

void TicketOffice::Update() {
    const Clock::TimePoint now = _clock.Now();
    // A ticket that was never watched counts from its issue: it is kept at 30 seconds and dropped
    // once past them. Matched tickets stay, however long nobody watches.
    CloseIf([&](const Ticket& ticket) {
        return !ticket.MatchedAt && ticket.WatcherCount == 0 && now - ticket.LastWatched > LapseAfter;
    });

    // Each waiting ticket with the seats that its address holds, and those taken here since. Without a seat book,
    // all hold none, and the oldest come first.
    struct Waiting {
        Ticket* Waiter;
        size_t* Held;
    };
    std::map<std::string, size_t, std::less<>> held;
    std::vector<Waiting> waiting;
    for (const auto& ticket : _open) {
        if (ticket->MatchedAt || ticket->WatcherCount == 0) continue;
        // Tickets of one group point to the same count, so a seat taken for one weighs on the
        // others in this same update. The pointers stay good because a std::map does not move its
        // entries when others are added.
        const auto [entry, isNew] = held.try_emplace(SharedTotal::GroupOf(ticket->Address));
        if (isNew && _seats) entry->second = _seats->HeldBy(ticket->Address);
        waiting.push_back({ticket.get(), &entry->second});
    }
    // The fewest held first, and the longer waiting among equals: `waiting` is oldest first.
    const auto takeNext = [&] {
        // On equal counts min_element returns the first, which is the oldest. With counts of 2, 0
        // and 0, the second ticket is taken, then the third.
        const auto next = std::ranges::min_element(waiting, {}, [](const Waiting& each) { return *each.Held; });
        const Waiting taken = *next;
        waiting.erase(next);
        return taken;
    };

    bool isFull = false;
    while (waiting.size() >= 2 && !isFull) {
        const Waiting first = takeNext();
        const Waiting second = takeNext();
        // A refusal means that fewer seats are free than the pair needs, so the loop ends after
        // this round whether or not the first of them still gets a match alone.
        if (FormMatch({first.Waiter, second.Waiter})) {
            ++*first.Held;
            ++*second.Held;
            continue;
        }
        // The one seat that is free goes to whoever holds the fewest, against the AI opponent as when they wait
        // alone; nobody else overtakes them, as whoever comes after holds as many seats or more, or came later.
        if (now - first.Waiter->IssuedAt >= _botAfter && FormMatch({first.Waiter})) {
            ++*first.Held;
        } else {
            WaitForSeat(*first.Waiter);
        }
        WaitForSeat(*second.Waiter);
        isFull = true;
    }
    // One ticket left over waits for a partner until the bot delay has passed since its issue.
    // Until then it is not marked as waiting for a seat, since seats are not what holds it up.
    if (waiting.size() == 1 && !isFull && now - waiting.front().Waiter->IssuedAt >= _botAfter) {
        isFull = !FormMatch({waiting.front().Waiter});
    }
    if (isFull) {
        for (const Waiting& each : waiting) WaitForSeat(*each.Waiter);
    }
    _refusals.Report();
}

bool TicketOffice::FormMatch(std::initializer_list<Ticket*> tickets) {
    if (_seats) {
        std::vector<SeatBook::Holder> holders;
        for (const Ticket* ticket : tickets) holders.push_back({ticket->Id, ticket->Address});
        // The seats come before any change to the tickets, so a refusal leaves them as they were
        // and they can be tried again at the next update.
        if (!_seats->TryTake(holders)) return false;
    }

    GameSessionInfo session;
    for (Ticket* ticket : tickets) {
        ticket->MatchedAt = _clock.Now();
        ticket->WaitsForSeat = false;
        session.EntityTicketIds.push_back({ticket->Holder.EntityId, ticket->Id});
        session.PlayerDataChunks.push_back(ticket->Holder);
    }
    // The tickets are marked as matched before this is raised, and the player data keeps the order
    // of the tickets, so the first one given becomes the session's first player.
    MatchFormed.Raise(session);
    return true;
}

void TicketOffice::WaitForSeat(Ticket& ticket) {
    // Update comes here again for as long as the wait lasts, but the tally counts it once.
    // FormMatch clears the mark.
    if (std::exchange(ticket.WaitsForSeat, true)) return;
    _refusals.Count(WaitingForSeat, ticket.Address);
}

void TicketOffice::CloseIf(const std::function<bool(const Ticket&)>& isDue) {
    // All are marked before any is erased, since a stream that outlives the erasure learns of it
    // from this mark alone.
    for (const auto& ticket : _open) ticket->IsClosed = isDue(*ticket);
    std::erase_if(_open, [](const auto& ticket) { return ticket->IsClosed; });
}

/// Lets a connection's thread read and drop a ticket stream only with the counter's lock held.
class TicketCounter::GuardedStream final : public IResponseStream {
public:
    GuardedStream(std::unique_ptr<IResponseStream> stream, Mutex& lock) : _lock(lock), _stream(std::move(stream)) {}

    GuardedStream(const GuardedStream&) = delete;
    GuardedStream& operator=(const GuardedStream&) = delete;

    ~GuardedStream() override {
        // Dropping the inner stream writes to the ticket, so it is done here, under the lock. Left
        // to the member's own destruction, it would happen after the lock was released.
        const MutexLock lock(_lock);
        _stream.reset();
    }

    std::optional<std::string> Read() override {
        const MutexLock lock(_lock);
        return _stream->Read();
    }

private:
    Mutex& _lock;
    std::unique_ptr<IResponseStream> _stream GUARDED_BY(_lock) PT_GUARDED_BY(_lock);
};

ServiceResponse TicketCounter::Watch(const ServiceRequest& request, std::string serverAddress) {
    const MutexLock lock(_lock);
    ServiceResponse response = _office.Watch(request, std::move(serverAddress));
    // The wrapper refers to the counter's lock, so the counter must outlive the streams it gives
    // out. A refused request has no stream to wrap.
    if (response.Stream) response.Stream = std::make_unique<GuardedStream>(std::move(response.Stream), _lock);
    return response;
}

} // namespace vexa::services
