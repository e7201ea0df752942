/*
 * Tells one listener how its ticket fares, a message at a time, as it is read again and again. An
 * empty string means that there is no news yet, and no value means that the stream has ended.
 * Creating and dropping a stream changes the ticket's watcher count, which decides whether the
 * office may pair it or let it lapse.
 */
#include "local-services/tickets/TicketStream.h"

#include "match-listener/MatchmakingMessage.h"

namespace vexa::services {

TicketStream::TicketStream(std::shared_ptr<Ticket> ticket, std::string serverAddress, const Clock& clock,
                           bool toldOfWaiting)
    : _ticket(std::move(ticket)),
      _serverAddress(std::move(serverAddress)),
      _clock(clock),
      _watch(++_ticket->WatchCount),
      _toldOfWaiting(toldOfWaiting) {
    ++_ticket->WatcherCount;
}

TicketStream::~TicketStream() {
    --_ticket->WatcherCount;
    // The time allowed for coming back runs from this moment, not from when the watching began.
    _ticket->LastWatched = _clock.Now();
}

std::optional<std::string> TicketStream::Read() {
    if (_stage == Stage::Ended) return std::nullopt;

    if (_ticket->IsClosed) {
        _stage = Stage::Ended;
        return MatchmakingMessage::Error("The ticket is no longer valid");
    }
    // A newer stream has raised the count: if this one is number 1 and the ticket stands at 2,
    // this one ends.
    if (_ticket->WatchCount != _watch) {
        _stage = Stage::Ended;
        return MatchmakingMessage::Error("The ticket is being watched on another connection");
    }
    // The exchange comes last, so the notice is used up only when it is really given, and once per
    // stream.
    if (_stage == Stage::Searching && _toldOfWaiting && _ticket->WaitsForSeat && !std::exchange(_saidWaiting, true)) {
        return MatchmakingMessage::WaitingForSeat(_ticket->Id);
    }
    if (_stage == Stage::Searching && _ticket->MatchedAt) {
        _stage = Stage::Deploying;
        return MatchmakingMessage::MatchFound(_ticket->Id);
    }
    // The wait runs from the match, not from this stream's start, so a listener who joins late may
    // get the address at the very next read after hearing of the match.
    if (_stage == Stage::Deploying && _clock.Now() >= *_ticket->MatchedAt + DeployTime) {
        _stage = Stage::Ended;
        return MatchmakingMessage::ServerReady(_ticket->Id, _serverAddress);
    }
    return "";
}

} // namespace vexa::services
