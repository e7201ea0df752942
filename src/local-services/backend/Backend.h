#pragma once

#include "local-services/ServiceRequest.h"
#include "local-services/backend/Accounts.h"
#include "local-services/tickets/TicketOffice.h"

namespace vexa::services {

/// Answers the backend's calls. Each is one transaction, committed before its answer and undone if it is refused.
class Backend {
public:
    Backend(BackendContext& context, TicketOffice& tickets) : _context(context), _tickets(tickets) {}

    /// `ownAddress` is "host:port" as this caller reaches the services.
    ServiceResponse Answer(const ServiceRequest& request, const std::string& ownAddress);

private:
    /// The JSON of the answer's data.
    std::string Serve(const ServiceRequest& request, const std::string& ownAddress);

    GetEntityTokenResponse RenewToken(const std::string& entityId, const GetEntityTokenRequest& request);
    GetTitleNewsResult News() const;

    BackendContext& _context;
    TicketOffice& _tickets;
    Accounts _accounts{_context};
};

} // namespace vexa::services
