#pragma once

#include "platform/messaging/UdpNetwork.h"
#include "tests/local-services/RealTimeLoop.h"
#include "tests/local-services/support/BackendCaller.h"
#include "tests/local-services/support/MatchGuest.h"

#include <optional>
#include <string>

namespace vexa {

/// A player on 127.0.0.1 who sits in their match and plays it, on the test's thread, and who can leave and come back
/// to their seat, as a phone whose line was lost does.
class SeatedPlayer {
public:
    SeatedPlayer(RealTimeLoop& loop, IHttpClient& http, const std::string& domain, const std::string& name);

    /// Runs the loop, and the match with it, until `isDone`.
    void PlayUntil(const std::function<bool()>& isDone);

    /// Leaves the match and connects to it again, on one attempt: the milliseconds until the ticks come again, or
    /// nothing if the attempt was not answered or no tick came within `limit`.
    std::optional<double> Return(std::chrono::milliseconds limit);

private:
    void Sit(int attempts);

    RealTimeLoop& _loop;
    BackendCaller _caller;
    std::string _ticketId;
    std::string _server;
    UdpNetwork _network;
    std::optional<MatchGuest> _guest;
    int _arrays = 0;
};

} // namespace vexa
