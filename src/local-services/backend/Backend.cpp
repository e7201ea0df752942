#include "local-services/backend/Backend.h"

#include "core/GameLog.h"
#include "local-services/backend/Leaderboards.h"
#include "local-services/backend/Refusals.h"
#include "local-services/backend/ServerFunctions.h"
#include "platform/backend/BackendJson.h"
#include "platform/backend/BackendProtocol.h"
#include "shared/RecordError.h"
#include "shared/functions/FunctionJson.h"

namespace vexa::services {
namespace {

ServiceResponse Success(const std::string& data) {
    return {HttpStatus::Ok, fmt::format(R"({{"code":200,"data":{}}})", data)};
}

ServiceResponse Failure(const CallRefused& refusal) {
    return {refusal.Status,
            PrintJson({{"code", refusal.Status}, {"errorCode", refusal.Code}, {"errorMessage", refusal.Message}})};
}

/// The call, as the log names it: the function, for a server function that could be read.
std::string NameOf(const PreparedCall& call) {
    // The path is the caller's: one that names none of our calls is not repeated, or a crowd could make every
    // refusal a kind of its own, said in a line of its own.
    using namespace BackendProtocol;
    constexpr std::string_view Known[] = {LoginWithGooglePlayGamesServices,
                                          LoginWithPlayFab,
                                          LoginWithGameCenter,
                                          UnlinkAndroidDeviceID,
                                          GetTitleNews,
                                          GetEntityToken,
                                          GetLeaderboard};
    if (call.Path() != ExecuteFunction)
        return std::ranges::find(Known, call.Path()) == std::end(Known) ? "a call to an unknown path" : call.Path();
    try {
        // A body too large to be read has no function to name.
        call.CheckSize();
        return ToString(call.Function());
    } catch (...) {
        return call.Path();
    }
}

/// Counted by the call and its reason, and said with the callers' addresses every few seconds; never what the caller
/// proved itself with: the reasons are our own texts.
void CountRefusal(BackendContext& context, const PreparedCall& call, std::string_view reason) {
    const std::string& address = call.PeerAddress();
    context.Refusals.Count(fmt::format("Refused {}: {}", NameOf(call), reason),
                           address.empty() ? "within the process" : address);
}

/// A store that cannot be written is a fault of the disk, which may pass. The client keeps what it sent and sends it
/// again: an unknown error is one that its call layer tries again, and its queue keeps every action of a failed call.
const CallRefused NotWritten{HttpStatus::ServiceUnavailable, PlayFabErrorCode::UnknownError,
                             "The services cannot save now; send it again later"};

/// A read that the disk failed may work when it is tried again, as the client's call layer does.
const CallRefused NotRead{HttpStatus::ServiceUnavailable, PlayFabErrorCode::UnknownError,
                          "The services cannot read this player's data now; send it again later"};

/// Trying again does not mend a damaged row, but the error is the same as any other failure of ours, so that the
/// client keeps what it sent and says what the services said.
const CallRefused CannotRead{HttpStatus::InternalServerError, PlayFabErrorCode::UnknownError,
                             "The services cannot read this player's data: their store is damaged"};

bool IsDiskFault(StoreFault fault) {
    return fault == StoreFault::Full || fault == StoreFault::DiskFailed || fault == StoreFault::ReadOnly ||
           fault == StoreFault::Busy;
}

int64_t ChangesSoFar(Database& store) {
    Rows changes = store.Query("SELECT total_changes()");
    changes.Next();
    return changes.Integer(0);
}

} // namespace

ServiceResponse Backend::Answer(const PreparedCall& call, const std::string& ownAddress) {
    ServiceResponse response = Answer(call, ownAddress, {_context.Store, _context.Players, false});
    // A look at a player's data that would have written something is the first to find that the store fails, as a
    // player who starts the game after a while is: now that it is known, it is answered with what the store holds.
    if (response.Status == HttpStatus::ServiceUnavailable && call.OnlyReads()) {
        response = Answer(call, ownAddress, {_context.Store, _context.Players, false});
    }
    // A login is answered as done only once it is committed.
    _accounts.SettleNewAccount(response.Status == HttpStatus::Ok);
    return response;
}

std::optional<ServiceResponse> Backend::Screen(const PreparedCall& call) {
    if (call.IsLogin()) return std::nullopt;
    try {
        // In the order in which the call itself would refuse.
        call.CheckSize();
        _accounts.Screen(call.Token());
        return std::nullopt;
    } catch (const CallRefused& refusal) {
        CountRefusal(_context, call, refusal.Message);
        return Failure(refusal);
    }
}

std::optional<std::string> Backend::CallerOf(const PreparedCall& call) const {
    if (call.IsLogin()) return std::nullopt;
    return _accounts.OwnerOf(call.Token());
}

ServiceResponse Backend::AnswerReading(const PreparedCall& call, const std::string& ownAddress,
                                       ReaderConnections::Reader& reader) {
    if (!call.OnlyReads()) throw WriterNeeded{};
    return Answer(call, ownAddress, reader.Connection());
}

ServiceResponse Backend::Answer(const PreparedCall& call, const std::string& ownAddress, StoreConnection connection) {
    try {
        call.CheckSize();
        Transaction transaction(connection.Store,
                                connection.IsReader ? Transaction::Kind::Read : Transaction::Kind::Write);
        const int64_t changesBefore = ChangesSoFar(connection.Store);
        const std::string data = Serve(call, ownAddress, connection);
        const bool hasWritten = ChangesSoFar(connection.Store) != changesBefore;
        transaction.Commit();
        if (!connection.IsReader) _accounts.Committed();
        if (hasWritten) Written();
        return Success(data);
    } catch (const CallRefused& refusal) {
        CountRefusal(_context, call, refusal.Message);
        return Failure(refusal);
    } catch (const FunctionRefused& refusal) {
        CountRefusal(_context, call, ToString(refusal.Code));
        return Success(PrintJson(ExecuteFunctionResult{ToJson(FunctionResultBase{refusal.Code})}));
    } catch (const RecordError& error) {
        CountRefusal(_context, call, error.what());
        return Failure({HttpStatus::BadRequest, PlayFabErrorCode::InvalidParams, error.what()});
    } catch (const DamagedPlayer& error) {
        GameLog::Error("{} failed: {}", NameOf(call), error.what());
        return Failure(CannotRead);
    } catch (const StoreError& error) {
        // A reader refuses every write. The call should have asked for the writer before it came to one; it is run
        // again from the start there, and all that it did here goes with the read transaction.
        if (connection.IsReader && error.Fault() == StoreFault::ReadOnly) {
            GameLog::Warning("A call tried to write on a reader, and goes to the writer: {}", error.what());
            throw WriterNeeded{};
        }
        // A reader writes nothing, so what it meets is a failed read: taken for a failed write, it would hold back
        // what the next look owes the player and say that reading goes on.
        if (connection.IsReader && IsDiskFault(error.Fault())) {
            GameLog::Error("{} failed: {}", NameOf(call), error.what());
            return Failure(NotRead);
        }
        if (IsDiskFault(error.Fault())) return Unwritten(error);
        GameLog::Error("{} failed: {}", NameOf(call), error.what());
        return Failure(
            error.Fault() == StoreFault::Damaged
                ? CannotRead
                : CallRefused{HttpStatus::InternalServerError, PlayFabErrorCode::UnknownError, "The backend failed"});
    } catch (const std::exception& error) {
        GameLog::Error("{} failed: {}", NameOf(call), error.what());
        return Failure({HttpStatus::InternalServerError, PlayFabErrorCode::UnknownError, "The backend failed"});
    }
}

ServiceResponse Backend::Unwritten(const StoreError& error) {
    _context.LastUnwritten = _context.Now().time_since_epoch().count();
    // Said once when the store starts failing and once when it stops, however many calls come between.
    if (_context.UnwrittenCalls.fetch_add(1) == 0) {
        GameLog::Error("The players' store fails: {}. Calls that change a player are refused until it works again, and "
                       "their clients send them again later; calls that only read go on.",
                       error.what());
    }
    return Failure(NotWritten);
}

void Backend::Written() {
    if (_context.UnwrittenCalls == 0) return;
    GameLog::Info("The players' store works again, after {} writes that it failed",
                  _context.UnwrittenCalls.exchange(0));
}

std::string Backend::Serve(const PreparedCall& call, const std::string& ownAddress, StoreConnection connection) {
    const std::string& path = call.Path();

    if (path == BackendProtocol::LoginWithGooglePlayGamesServices) {
        const auto& login = call.Body<LoginWithGooglePlayGamesServicesRequest>();
        return PrintJson(_accounts.LoginWithSecret(login.ServerAuthCode, login.CreateAccount, call.PeerAddress()));
    }
    if (path == BackendProtocol::LoginWithGameCenter) {
        const auto& login = call.Body<LoginWithGameCenterRequest>();
        return PrintJson(_accounts.LoginWithSecret(login.PlayerId, login.CreateAccount, call.PeerAddress()));
    }
    if (path == BackendProtocol::LoginWithPlayFab) {
        const auto& login = call.Body<LoginWithPlayFabRequest>();
        return PrintJson(_accounts.LoginWithPassword(login.Username, login.Password, call.PeerAddress()));
    }

    const std::string entityId = _accounts.Authenticate(call.Token(), connection.Store);

    if (path == BackendProtocol::ExecuteFunction) {
        const Clock::TimePoint start = _context.Time.Now();
        ServerFunctions functions(_context, connection, _tickets, entityId, ownAddress);
        const std::string result = functions.Execute(call);
        const auto taken = std::chrono::floor<std::chrono::milliseconds>(_context.Time.Now() - start);
        return PrintJson(ExecuteFunctionResult{result, static_cast<int>(taken.count())});
    }
    if (path == BackendProtocol::GetEntityToken) {
        return PrintJson(RenewToken(entityId, call.Body<GetEntityTokenRequest>()));
    }
    if (path == BackendProtocol::GetLeaderboard) {
        return PrintJson(ReadLeaderboard(connection.Players, call.Body<GetEntityLeaderboardRequest>()));
    }
    if (path == BackendProtocol::GetTitleNews) return PrintJson(News());

    // No login here ties an account to a device, so there is never a link left to undo.
    if (path == BackendProtocol::UnlinkAndroidDeviceID) return PrintJson(UnlinkAndroidDeviceIDResult{});

    throw CallRefused{HttpStatus::NotFound, PlayFabErrorCode::ApiNotFound, "No such call"};
}

GetEntityTokenResponse Backend::RenewToken(const std::string& entityId, const GetEntityTokenRequest& request) {
    if (request.Entity.Id != entityId) {
        throw CallRefused{HttpStatus::Forbidden, PlayFabErrorCode::NotAuthorized, "The token is another player's"};
    }
    return _accounts.IssueToken(entityId);
}

GetTitleNewsResult Backend::News() const {
    GetTitleNewsResult result{_context.Title.News};
    for (TitleNewsItem& item : result.News) item.Timestamp = _context.TitleUploadTime;
    return result;
}

} // namespace vexa::services
