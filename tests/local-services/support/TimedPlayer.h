#pragma once

#include "platform/messaging/INetwork.h"
#include "tests/local-services/RealTimeLoop.h"
#include "tests/local-services/support/BackendCaller.h"

#include <optional>
#include <vector>

namespace vexa {

/// A player on 127.0.0.1 whose waits on the services are timed, in milliseconds of real time.
class TimedPlayer {
public:
    TimedPlayer(RealTimeLoop& loop, IHttpClient& http, const std::string& domain, const std::string& name);

    /// Each of `count` "GetData" calls, one after another. Throws if one fails.
    std::vector<double> CallGetData(int count);

    /// Asks for a ticket and listens to it until its match is ready; the match server's address.
    std::string FindMatch(IHttpClient& http, const std::string& domain);

    /// Connects to the match `count` times, one attempt each after `waitForTurn` has returned, and leaves again;
    /// nothing for an attempt that was not answered within `MessagingClient::AttemptInterval`.
    std::vector<std::optional<double>> ConnectToMatch(INetwork& network, const std::string& address, int count,
                                                      const std::function<void()>& waitForTurn);

    double LoginMilliseconds = 0;

private:
    RealTimeLoop& _loop;
    std::optional<BackendCaller> _caller;
    std::string _ticketId;
};

} // namespace vexa
