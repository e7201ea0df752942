#pragma once

#include "local-services/ServiceRequest.h"
#include "local-services/backend/Accounts.h"
#include "local-services/backend/PreparedCall.h"
#include "local-services/backend/ReaderConnections.h"
#include "local-services/tickets/TicketOffice.h"

namespace vexa::services {

/// Answers the backend's calls. Each is one transaction, committed before its answer and undone if it is refused or
/// cannot be committed: a call is answered as done only once what it did is on the disk.
class Backend {
public:
    Backend(BackendContext& context, TicketCounter& tickets) : _context(context), _tickets(tickets) {}

    /// `ownAddress` is "host:port" as this caller reaches the services. The caller holds the backend's turn.
    ServiceResponse Answer(const PreparedCall& call, const std::string& ownAddress);

    /// The answer to a call whose token is missing, unknown or expired, from what is in memory, with no turn and no
    /// store; nothing for a login or a call whose token is live, which may go on.
    std::optional<ServiceResponse> Screen(const PreparedCall& call);

    /// The entity id of the call's player as the live tokens in memory show it, from any thread; none for a login, or
    /// while nothing is screened.
    std::optional<std::string> CallerOf(const PreparedCall& call) const;

    /// A call that only reads, on a reader of its own and without the turn, in one read transaction. Throws
    /// `WriterNeeded` if it turns out to need a write; nothing has been written or drawn then.
    ServiceResponse AnswerReading(const PreparedCall& call, const std::string& ownAddress,
                                  ReaderConnections::Reader& reader);

private:
    ServiceResponse Answer(const PreparedCall& call, const std::string& ownAddress, StoreConnection connection);

    /// The JSON of the answer's data.
    std::string Serve(const PreparedCall& call, const std::string& ownAddress, StoreConnection connection);

    GetEntityTokenResponse RenewToken(const std::string& entityId, const GetEntityTokenRequest& request);
    GetTitleNewsResult News() const;

    /// A call that cannot write is answered with an error that the client sends again later.
    ServiceResponse Unwritten(const StoreError& error);
    /// Tells the log that the store takes writes again, if it had stopped.
    void Written();

    BackendContext& _context;
    TicketCounter& _tickets;
    Accounts _accounts{_context};
};

} // namespace vexa::services
