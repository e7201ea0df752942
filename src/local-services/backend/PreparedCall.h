#pragma once

#include "local-services/ServiceRequest.h"
#include "platform/backend/BackendRecords.h"
#include "shared/functions/DataFunctions.h"
#include "shared/functions/FriendFunctions.h"
#include "shared/functions/FunctionName.h"
#include "shared/functions/TicketFunction.h"

#include <exception>
#include <variant>

namespace vexa::services {

/// A server function's request, as its function takes it.
using FunctionRequest =
    std::variant<GetDataRequest, SaveDataRequest, GetTitleFilesDataRequest, InitialCreateTicketRequest,
                 ManageFriendsRequest, GetProfileSnapshotsRequest, RunInventoryActionsRequest>;

/// A call that has been read and checked, which takes no turn and touches nothing that is kept, so that the backend's
/// turn is held only for the work itself.
///
/// What could not be read is kept as the refusal that it earns, and thrown where the call would have read it: a caller
/// without a token hears that first, whatever its body holds.
class PreparedCall {
public:
    /// Never throws for what the caller sent.
    static PreparedCall Read(const ServiceRequest& request);

    const std::string& Path() const { return _path; }
    const std::string& Token() const { return _token; }
    const std::string& PeerAddress() const { return _peerAddress; }

    /// Whether the call can only read, as far as its path and function show: it may then run beside the writer. A
    /// call that is to be refused reads at most the caller's token on its way.
    bool OnlyReads() const;

    /// Whether the call is a login, which is the only kind that needs no token.
    bool IsLogin() const;

    /// Throws the call's refusal if its body is too large to be read at all.
    void CheckSize() const;

    /// Throws the refusal that reading the body earned, if it earned one.
    template <class Record>
    const Record& Body() const {
        Rethrow();
        return std::get<Record>(_body);
    }

    /// Throws the refusal that reading the function or its parameter earned, if it earned one.
    FunctionName Function() const;
    const FunctionRequest& Parameter() const;

private:
    void Rethrow() const;

    std::string _path;
    std::string _token;
    std::string _peerAddress;
    bool _isTooLarge = false;
    std::exception_ptr _refusal;
    std::exception_ptr _functionRefusal;
    std::variant<std::monostate, LoginWithGooglePlayGamesServicesRequest, LoginWithGameCenterRequest,
                 LoginWithPlayFabRequest, ExecuteFunctionRequest, GetEntityTokenRequest, GetEntityLeaderboardRequest>
        _body;
    std::optional<FunctionName> _function;
    std::optional<FunctionRequest> _parameter;
};

} // namespace vexa::services
