#pragma once

#include "platform/backend/HttpBackendClient.h"
#include "shared/functions/DataFunctions.h"
#include "shared/functions/FunctionJson.h"
#include "shared/functions/TicketFunction.h"
#include "shared/player/FlatGetDataResult.h"

namespace vexa {

/// A player who calls the backend directly, with no checks of their own, and waits for each answer.
class BackendCaller {
public:
    /// Logs in; the same name is the same player. `wait` is called until an answer has come.
    BackendCaller(IHttpClient& http, std::string domain, std::function<void()> wait, const std::string& name);

    template <class T>
    T Await(Task<T> task) {
        while (!task.IsDone()) _wait();
        return task.Result();
    }

    /// Throws if the call fails; a function's refusal is in its result.
    template <class T>
    T Get(IBackendClient::Answer<T> call) {
        auto result = Await(std::move(call));
        if (const auto* error = std::get_if<PlayFabError>(&result))
            throw std::runtime_error(error->GenerateErrorReport());
        return std::get<T>(std::move(result));
    }

    template <class Request>
    Request::Result Call(const Request& request) {
        const auto answer = Get(Backend.ExecuteFunction({ToString(Request::Function), ToJson(request)}));
        return FromJson<typename Request::Result>(answer.FunctionResult);
    }

    FlatGetDataResult Data();
    std::vector<MarbleCrushResultPointer> Do(std::vector<InventoryAction> actions);

    /// Asks for a ticket with a first team of the cards that the player has.
    InitialCreateTicketResult RequestTicket(std::vector<InventoryAction> actions = {});
    std::string NewTicket() { return RequestTicket().TicketResponse.value().TicketId; }

    HttpBackendClient Backend;
    std::string EntityId;
    std::string Token;

private:
    std::function<void()> _wait;
};

} // namespace vexa
