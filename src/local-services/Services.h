#pragma once

#include "local-services/ServicesSettings.h"
#include "local-services/backend/Backend.h"
#include "local-services/backend/MatchLedger.h"
#include "local-services/match-server/MatchServer.h"

namespace vexa::services {

/// The backend, the ticket office and the match server, wired together. It has no thread and opens no socket of its
/// own: `LocalServices` runs it for the game, and a test may drive it by hand.
class Services {
public:
    /// Throws `std::runtime_error` if the database cannot be opened or the port is taken.
    Services(const ServicesSettings& settings, const Clock& clock, INetwork& network);

    /// The clock must outlive a stream in the response.
    ServiceResponse Answer(const ServiceRequest& request);

    /// Pairs waiting players and runs the matches up to the clock's time.
    void Update();

    uint16_t Port() const { return _matches.Port(); }
    PlayerStore& Players() { return _context.Players; }

private:
    void Settle(const MatchOutcome& outcome);

    std::string _listenAddress;
    Chances _chances;
    BackendContext _context;
    TicketOffice _tickets;
    Backend _backend{_context, _tickets};
    MatchLedger _ledger{_context};
    MatchServer _matches;
    Subscriptions _subscriptions;
};

} // namespace vexa::services
