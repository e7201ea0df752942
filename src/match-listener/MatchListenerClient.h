#pragma once

#include "core/Event.h"
#include "match-listener/MatchmakingMessage.h"
#include "platform/http/HttpExchange.h"

namespace vexa {

/// Watches one matchmaking ticket and raises an event, on the main thread, for each line that the service sends.
/// Dropping the listener ends its request; a subscriber must not do that from within an event.
class MatchListenerClient {
public:
    static constexpr std::string_view Path = "/listen-ticket";
    static constexpr std::string_view EntityIdHeader = "x-entityid-id";
    static constexpr std::string_view TicketIdHeader = "x-ticket-id";
    /// Sent by a listener that knows the line which says that the ticket waits for a seat; a service that does not
    /// know the header sends no such line.
    static constexpr std::string_view WaitsForSeatHeader = "x-waits-for-seat";

    MatchListenerClient(IHttpClient& http, std::string_view communicatorDomain, std::string entityId,
                        std::string ticketId);
    MatchListenerClient(IHttpClient& http, std::string_view serverIp, int serverPort, std::string entityId,
                        std::string ticketId);

    /// Listens until the stream ends or sends an empty line. Any failure, a subscriber's too, ends it with one
    /// `MatchmakingError`; it always completes normally.
    Task<> CheckTicket();

    Event<const std::string&> MatchFound;                         ///< The ticket id.
    Event<const std::string&, const std::string&> ServerDeployed; ///< The ticket id and the server's address.
    Event<const std::string&> MatchmakingError;                   ///< What went wrong.
    Event<const std::string&> WaitingForSeat;                     ///< The ticket id: the server is full.

private:
    void Announce(const MatchmakingMessage& message);
    void RaiseFailure(const std::string& message);

    IHttpClient& _http;
    HttpRequest _request;
    std::optional<HttpExchange> _stream;
};

} // namespace vexa
