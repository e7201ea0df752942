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

} // namespace

ServiceResponse Backend::Answer(const PreparedCall& call, const std::string& ownAddress) {
    return Answer(call, ownAddress, {_context.Store, _context.Players, false});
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
        const std::string data = Serve(call, ownAddress, connection);
        transaction.Commit();
        return Success(data);
    } catch (const CallRefused& refusal) {
        return Failure(refusal);
    } catch (const FunctionRefused& refusal) {
        return Success(PrintJson(ExecuteFunctionResult{ToJson(FunctionResultBase{refusal.Code})}));
    } catch (const RecordError& error) {
        return Failure({HttpStatus::BadRequest, PlayFabErrorCode::InvalidParams, error.what()});
    } catch (const std::exception& error) {
        // A reader refuses every write. The call should have asked for the writer before it came to one; it is run
        // again from the start there, and all that it did here goes with the read transaction.
        if (const auto* store = dynamic_cast<const StoreError*>(&error);
            store && connection.IsReader && store->Fault() == StoreFault::ReadOnly) {
            GameLog::Warning("A call tried to write on a reader, and goes to the writer: {}", error.what());
            throw WriterNeeded{};
        }
        GameLog::Error("A backend call failed: {}", error.what());
        return Failure({HttpStatus::InternalServerError, PlayFabErrorCode::UnknownError, "The backend failed"});
    }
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
