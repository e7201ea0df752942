/*
 * Parses a request into a typed call before any work is done on it. Read picks the record by path,
 * and for ExecuteFunction also the function and its parameter, and stores any exception instead of
 * letting it out. The accessors throw that exception later, when the caller asks for the part that
 * failed. CheckSize has to come before them, because a body that is too large is never parsed and
 * leaves no stored refusal.
 */
#include "local-services/backend/PreparedCall.h"

#include "core/Errors.h"
#include "local-services/backend/Refusals.h"
#include "platform/backend/BackendJson.h"
#include "platform/backend/BackendProtocol.h"
#include "shared/functions/FunctionJson.h"

namespace vexa::services {
namespace {

template <class Record>
Record ReadBody(const ServiceRequest& request) {
    try {
        return ParseForeignJson(request.Body).get<Record>();
    } catch (const std::exception&) {
        throw CallRefused{HttpStatus::BadRequest, PlayFabErrorCode::JsonParseError,
                          "The body is not the JSON that this call takes"};
    }
}

/// So that no call holds the backend's turn for long.
template <class Request>
Request WithinBounds(Request request) {
    // Decided at compile time: a request type without this member is returned unchanged. Exactly
    // MaxActions actions still pass.
    if constexpr (requires { request.InventoryActionRequestPiece; }) {
        if (request.InventoryActionRequestPiece.InventoryActions.size() > InventoryActionRequestPiece::MaxActions) {
            throw FunctionRefused{DorvoError::InvalidArgument};
        }
    }
    return request;
}

FunctionRequest ReadParameter(FunctionName function, const std::string& parameter) {
    using enum FunctionName;
    switch (function) {
    case GetData: return FromJson<GetDataRequest>(parameter);
    case SaveData: return WithinBounds(FromJson<SaveDataRequest>(parameter));
    case GetTitleFilesData: return FromJson<GetTitleFilesDataRequest>(parameter);
    case CreateMatchmakingTicket: return WithinBounds(FromJson<InitialCreateTicketRequest>(parameter));
    case ManageFriends: return FromJson<ManageFriendsRequest>(parameter);
    case GetProfileSnapshots: return FromJson<GetProfileSnapshotsRequest>(parameter);
    case RunInventoryActions: return WithinBounds(FromJson<RunInventoryActionsRequest>(parameter));
    }
    throw ArgumentOutOfRange("function");
}

} // namespace

PreparedCall PreparedCall::Read(const ServiceRequest& request) {
    PreparedCall call;
    call._path = request.Path;
    call._token = request.Header(BackendProtocol::TokenHeader);
    call._peerAddress = request.PeerAddress;
    // Path, token and peer address are set before this return, so they can be read even from a
    // call that is too large.
    if (request.IsBodyTooLarge || request.Body.size() > ServiceRequest::MaxBodySize) {
        call._isTooLarge = true;
        return call;
    }

    const std::string& path = request.Path;
    try {
        if (path == BackendProtocol::LoginWithGooglePlayGamesServices) {
            call._body = ReadBody<LoginWithGooglePlayGamesServicesRequest>(request);
        } else if (path == BackendProtocol::LoginWithGameCenter) {
            call._body = ReadBody<LoginWithGameCenterRequest>(request);
        } else if (path == BackendProtocol::LoginWithPlayFab) {
            call._body = ReadBody<LoginWithPlayFabRequest>(request);
        } else if (path == BackendProtocol::ExecuteFunction) {
            // Refers to the record inside call._body, so _body must not be assigned again while
            // execute is in use.
            const auto& execute =
                std::get<ExecuteFunctionRequest>(call._body = ReadBody<ExecuteFunctionRequest>(request));
            // Has its own handler so that a bad function or parameter is kept apart from a bad
            // body: Body still returns the ExecuteFunctionRequest, and only Function and Parameter
            // throw.
            try {
                call._function = ParseFunctionName(execute.FunctionName);
                if (!call._function) {
                    throw CallRefused{HttpStatus::NotFound, PlayFabErrorCode::FunctionNotFound, "No such function"};
                }
                call._parameter = ReadParameter(*call._function, execute.FunctionParameter);
            } catch (...) {
                call._functionRefusal = std::current_exception();
            }
        } else if (path == BackendProtocol::GetEntityToken) {
            call._body = ReadBody<GetEntityTokenRequest>(request);
        } else if (path == BackendProtocol::GetLeaderboard) {
            call._body = ReadBody<GetEntityLeaderboardRequest>(request);
        }
    } catch (...) {
        call._refusal = std::current_exception();
    }
    // For any other path _body stays empty, and asking Body for a record then throws
    // std::bad_variant_access.
    return call;
}

bool PreparedCall::OnlyReads() const {
    if (_isTooLarge || _refusal) return true;
    if (_path == BackendProtocol::ExecuteFunction) {
        if (_functionRefusal) return true;
        using enum FunctionName;
        // Holds a value here: on this path, Read either set the function or stored one of the
        // refusals checked above.
        switch (*_function) {
        case GetData:
        case GetTitleFilesData:
        case GetProfileSnapshots: return true;
        case SaveData:
        case CreateMatchmakingTicket:
        case ManageFriends:
        case RunInventoryActions: return false;
        }
        // A value outside the enum counts as writing, so it is never run beside the writer.
        return false;
    }
    // Logins make players and issue tokens. Any other path, known or not, reads the token and no more.
    return !IsLogin() && _path != BackendProtocol::GetEntityToken;
}

bool PreparedCall::IsLogin() const {
    return _path == BackendProtocol::LoginWithGooglePlayGamesServices ||
           _path == BackendProtocol::LoginWithGameCenter || _path == BackendProtocol::LoginWithPlayFab;
}

void PreparedCall::CheckSize() const {
    if (_isTooLarge)
        throw CallRefused{HttpStatus::PayloadTooLarge, PlayFabErrorCode::BodyTooLarge, "The body is too large"};
}

FunctionName PreparedCall::Function() const {
    // The refusal of the body comes first, since without a body no function was read.
    Rethrow();
    if (_functionRefusal) std::rethrow_exception(_functionRefusal);
    return *_function;
}

const FunctionRequest& PreparedCall::Parameter() const {
    // Called only for what it throws; once it returns, Read has filled in the parameter as well.
    Function();
    return *_parameter;
}

void PreparedCall::Rethrow() const {
    if (_refusal) std::rethrow_exception(_refusal);
}

} // namespace vexa::services
