/*
 * Opens one event stream for each watch, decodes every line read from it and raises the matching
 * event. `CheckTicket` repeats `Watch` for as long as that reports a cut stream, with a growing
 * wait in between. Whatever escapes `Watch` is caught there and becomes one `MatchmakingError`.
 * The constructor builds the request once and each watch uses it again, while `_stream` holds only
 * the exchange in progress.
 */
#include "match-listener/MatchListenerClient.h"

#include "core/GameLog.h"

namespace vexa {

MatchListenerClient::MatchListenerClient(IHttpClient& http, std::string_view communicatorDomain, std::string entityId,
                                         std::string ticketId)
    : _http(http), _request{fmt::format("https://{}{}", communicatorDomain, Path)} {
    _request.Headers.emplace("Accept", "text/event-stream");
    _request.Headers.emplace(EntityIdHeader, std::move(entityId));
    _request.Headers.emplace(TicketIdHeader, std::move(ticketId));
    _request.Headers.emplace(WaitsForSeatHeader, "1");
}

MatchListenerClient::MatchListenerClient(IHttpClient& http, std::string_view serverIp, int serverPort,
                                         std::string entityId, std::string ticketId)
    : MatchListenerClient(http, fmt::format("{0}:{1}", serverIp, serverPort), std::move(entityId),
                          std::move(ticketId)) {}

Task<> MatchListenerClient::CheckTicket() {
    try {
        // Without a scheduler the flag is false, so the first break already throws. With one, the
        // watches numbered 0 to 3 may report a cut; the fifth gets false, so a break there ends as
        // a failure instead of a silent stop.
        for (int watchedAgain = 0; co_await Watch(_scheduler && watchedAgain < MostWatchesAgain); ++watchedAgain) {
            GameLog::Info("The ticket's stream was cut before the ticket was settled; watching it again");
            // The waits are 250, 500, 1000 and 2000 ms. `_scheduler` cannot be null here, because
            // `Watch` returns true only if it was allowed another watch.
            co_await _scheduler->Delay(FirstWaitToWatchAgain * (1 << watchedAgain));
        }
    } catch (const std::exception& failure) {
        GameLog::Warning("Listening to the ticket failed: {}", failure.what());
        RaiseFailure(failure.what());
    }
    // An exception or an empty line leaves `Watch` with the exchange still in place, so it is
    // dropped here.
    _stream.reset();
}

Task<bool> MatchListenerClient::Watch(bool mayWatchAgain) {
    // After the server's address, or an error, the service says nothing more of the ticket. A stream that the service
    // cut breaks off in the middle of its answer; one that it ends says why first.
    bool isToldAll = false;
    bool isBroken = false;
    _stream.emplace(_http, _request);
    try {
        while (const auto line = co_await _stream->ReadLine()) {
            if (line->empty()) co_return false;
            const auto message = MatchmakingMessage::Deserialize(*line);
            // Once set this stays set, whatever line follows.
            isToldAll = isToldAll || message.MessageType == MatchmakingMessageType::ServerDeployed ||
                        message.MessageType == MatchmakingMessageType::Error;
            Announce(message);
        }
    } catch (const HttpError&) {
        // The exchange must still exist here, since it is asked whether the service had answered.
        if (!mayWatchAgain || isToldAll || !_stream->IsAnswered()) throw;
        isBroken = true;
    }
    // Dropped before the caller starts its wait, so that no old exchange is held through the
    // delay.
    _stream.reset();
    co_return isBroken;
}

void MatchListenerClient::RaiseFailure(const std::string& message) {
    // The failure has been told; one more from its subscriber must not keep the listening from ending.
    try {
        MatchmakingError.Raise(message);
    } catch (const std::exception& failure) {
        GameLog::Error("A subscriber failed on a matchmaking error: {}", failure.what());
    }
}

void MatchListenerClient::Announce(const MatchmakingMessage& message) {
    switch (message.MessageType) {
    case MatchmakingMessageType::MatchFound: return MatchFound.Raise(message.TicketId);
    case MatchmakingMessageType::ServerDeployed: return ServerDeployed.Raise(message.TicketId, message.Address);
    case MatchmakingMessageType::Error: return MatchmakingError.Raise(message.Message);
    case MatchmakingMessageType::WaitingForSeat: return WaitingForSeat.Raise(message.TicketId);
    }
}

} // namespace vexa
