#pragma once

#include "core/Event.h"
#include "core/Scheduler.h"
#include "match-listener/MatchmakingMessage.h"
#include "platform/http/HttpExchange.h"

#include <chrono>

namespace vexa {

/// Watches one matchmaking ticket and raises an event, on the main thread, for each line that the service sends.
/// Dropping the listener ends its request; a subscriber must not do that from within an event.
class MatchListenerClient {
public:
    /// How often a stream that the service cut is watched again, and the first wait before that; each wait doubles.
    static constexpr int MostWatchesAgain = 4;
    static constexpr std::chrono::milliseconds FirstWaitToWatchAgain{250};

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

    /// From now on, a stream that the service answered and then broke off before the ticket's last line (a full server
    /// cuts a waiting stream to make room for others, and a ticket outlives its stream for a while) is watched again,
    /// after a wait on `scheduler`, up to `MostWatchesAgain` times, before it counts as a failure.
    void WatchAgainWhenCut(Scheduler& scheduler) { _scheduler = &scheduler; }

    /// Listens until the stream ends or sends an empty line. Any failure, a subscriber's too, ends it with one
    /// `MatchmakingError`; it always completes normally.
    Task<> CheckTicket();

    Event<const std::string&> MatchFound;                         ///< The ticket id.
    Event<const std::string&, const std::string&> ServerDeployed; ///< The ticket id and the server's address.
    Event<const std::string&> MatchmakingError;                   ///< What went wrong.
    Event<const std::string&> WaitingForSeat;                     ///< The ticket id: the server is full.

private:
    /// Watches once. True if the stream was cut (answered, then broken off before the ticket's last line) and
    /// `mayWatchAgain`; otherwise a broken stream throws.
    Task<bool> Watch(bool mayWatchAgain);
    void Announce(const MatchmakingMessage& message);
    void RaiseFailure(const std::string& message);

    IHttpClient& _http;
    HttpRequest _request;
    std::optional<HttpExchange> _stream;
    Scheduler* _scheduler = nullptr;
};

} // namespace vexa
