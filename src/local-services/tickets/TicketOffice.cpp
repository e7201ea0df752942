#include "local-services/tickets/TicketOffice.h"

#include "local-services/tickets/TicketStream.h"
#include "match-listener/MatchListenerClient.h"
#include "platform/storage/Secrets.h"

namespace vexa::services {
namespace {

constexpr size_t TicketIdBytes = 16;

} // namespace

const Ticket& TicketOffice::Issue(PlayerDataChunk player) {
    Close(player.EntityId);
    return *_open.emplace_back(
        std::make_shared<Ticket>(Ticket{SecureRandomHex(TicketIdBytes), std::move(player), _clock.Now()}));
}

void TicketOffice::Readmit(std::string ticketId, std::string entityId) {
    Close(entityId);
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
    return {.Stream = std::make_unique<TicketStream>(*found, std::move(serverAddress), _clock)};
}

void TicketOffice::Update() {
    const Clock::TimePoint now = _clock.Now();
    CloseIf([&](const Ticket& ticket) {
        return !ticket.MatchedAt && ticket.WatcherCount == 0 && now - ticket.LastWatched > LapseAfter;
    });

    Ticket* alone = nullptr;
    for (const auto& ticket : _open) {
        if (ticket->MatchedAt || ticket->WatcherCount == 0) continue;
        if (alone) {
            FormMatch({std::exchange(alone, nullptr), ticket.get()});
        } else {
            alone = ticket.get();
        }
    }
    if (alone && now - alone->IssuedAt >= _botAfter) FormMatch({alone});
}

void TicketOffice::FormMatch(std::initializer_list<Ticket*> tickets) {
    GameSessionInfo session;
    for (Ticket* ticket : tickets) {
        ticket->MatchedAt = _clock.Now();
        session.EntityTicketIds.push_back({ticket->Holder.EntityId, ticket->Id});
        session.PlayerDataChunks.push_back(ticket->Holder);
    }
    MatchFormed.Raise(session);
}

void TicketOffice::CloseIf(const std::function<bool(const Ticket&)>& isDue) {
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
    if (response.Stream) response.Stream = std::make_unique<GuardedStream>(std::move(response.Stream), _lock);
    return response;
}

} // namespace vexa::services
