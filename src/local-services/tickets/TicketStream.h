#pragma once

#include "local-services/ServiceRequest.h"
#include "local-services/tickets/Ticket.h"

namespace vexa::services {

/// Tells one listener what becomes of a ticket, which counts as watched for as long as this lives. A newer stream on
/// the same ticket ends this one, so that a ticket holds at most one connection however often it is watched.
class TicketStream final : public IResponseStream {
public:
    /// The server is ready at once, but the client slides its menu away between the two pieces of news.
    static constexpr std::chrono::seconds DeployTime{1};

    /// Only a listener that has said it knows the line (`MatchListenerClient::WaitsForSeatHeader`) is told that its
    /// ticket waits for a seat: an older one would take it for a failure.
    TicketStream(std::shared_ptr<Ticket> ticket, std::string serverAddress, const Clock& clock, bool toldOfWaiting);
    TicketStream(const TicketStream&) = delete;
    TicketStream& operator=(const TicketStream&) = delete;
    ~TicketStream() override;

    std::optional<std::string> Read() override;

private:
    enum class Stage { Searching, Deploying, Ended };

    std::shared_ptr<Ticket> _ticket;
    std::string _serverAddress;
    const Clock& _clock;
    int _watch;
    bool _toldOfWaiting;
    bool _saidWaiting = false;
    Stage _stage = Stage::Searching;
};

} // namespace vexa::services
