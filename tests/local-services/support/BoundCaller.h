#pragma once

#include "platform/backend/BackendRecords.h"
#include "shared/functions/FunctionJson.h"
#include "shared/functions/FunctionName.h"

#include <memory>
#include <string>

namespace vexa {

/// A player who calls the backend from a loopback address of their own, blocking, on whatever thread they are given.
class BoundCaller {
public:
    /// Logs in; throws if that fails. `sourceAddress` is an address of 127.0.0.0/8.
    BoundCaller(const std::string& sourceAddress, const std::string& domain, const std::string& certificate,
                const std::string& secret);

    /// The same player on a connection of their own, with the same token, from `sourceAddress`.
    BoundCaller(const std::string& sourceAddress, const BoundCaller& player);
    ~BoundCaller();

    BoundCaller(const BoundCaller&) = delete;
    BoundCaller& operator=(const BoundCaller&) = delete;

    /// The result's JSON; throws if the call fails on its way or is refused as a call.
    template <class Request>
    std::string Call(const Request& request) {
        return Execute(ToString(Request::Function), ToJson(request));
    }

    /// Throws as `Call` does.
    GetEntityLeaderboardResponse Leaderboard(const GetEntityLeaderboardRequest& request);

    std::string EntityId;

private:
    std::string Execute(const std::string& function, const std::string& parameter);
    /// The answer's data.
    std::string Post(std::string_view path, const std::string& body);

    struct Handle;
    std::unique_ptr<Handle> _handle;
    std::string _domain;
    std::string _token;
};

} // namespace vexa
