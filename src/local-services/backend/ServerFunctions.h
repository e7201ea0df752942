#pragma once

#include "local-services/backend/BackendContext.h"
#include "local-services/backend/PreparedCall.h"
#include "local-services/backend/ReaderConnections.h"
#include "local-services/tickets/TicketOffice.h"
#include "shared/functions/DataFunctions.h"
#include "shared/functions/FriendFunctions.h"
#include "shared/functions/TicketFunction.h"

namespace vexa::services {

/// One call of a server function on behalf of a player. The player is written back only if the call changed them.
class ServerFunctions {
public:
    /// How far behind a player's last login may be before "GetData" writes it anew; it is shown to others as the
    /// last time that the player was seen.
    static constexpr std::chrono::minutes LastLoginPrecision{1};

    /// Whether "GetData" must write this player: their timed offers are due, or their last login is older than the
    /// precision. It is decided here alone, before anything is changed or drawn, so that a call that need not write
    /// may be answered beside the writer. While the store fails to write, both wait, but for a try now and then: a
    /// player's data is worth more to them than the time at which others saw them last or new offers, and offers drawn
    /// but not kept would be drawn anew at every look.
    static bool GetDataWrites(const BackendContext& context, const Player& player);

    /// `ownAddress` is "host:port" as this caller reaches the services. On a reader, a function that must write
    /// throws `WriterNeeded` before it changes or draws anything.
    ServerFunctions(BackendContext& context, StoreConnection connection, TicketCounter& tickets,
                    const std::string& entityId, std::string ownAddress);

    /// Gives the result's JSON. Throws `CallRefused`, `FunctionRefused` and `RecordError`.
    std::string Execute(const PreparedCall& call);

private:
    GetDataResult Run(const GetDataRequest& request);
    SaveDataResult Run(const SaveDataRequest& request);
    GetTitleFilesDataResult Run(const GetTitleFilesDataRequest& request);
    InitialCreateTicketResult Run(const InitialCreateTicketRequest& request);
    ManageFriendsResult Run(const ManageFriendsRequest& request);
    GetProfileSnapshotsResult Run(const GetProfileSnapshotsRequest& request);
    RunInventoryActionsResult Run(const RunInventoryActionsRequest& request);

    std::optional<std::string> AssignmentOf(const Ticket& ticket) const;

    /// For what follows, which changes the player or draws chance.
    void RequireWriter() const;

    BackendContext& _context;
    StoreConnection _connection;
    TicketCounter& _tickets;
    Player _player;
    /// The player as stored, to tell whether the call has changed them.
    const Player _stored;
    std::string _ownAddress;
    /// Of the call under way, by which its refusals are counted.
    std::string _callerAddress;
};

} // namespace vexa::services
