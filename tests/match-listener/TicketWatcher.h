#pragma once

#include "match-listener/MatchListenerClient.h"

#include <vector>

namespace vexa {

/// Listens to a ticket and writes down each event as "found T", "ready T at A", "waiting T" or "error M".
struct TicketWatcher {
    /// With `watchAgain`, a stream that the service cuts is watched again.
    TicketWatcher(IHttpClient& http, std::string_view domain, std::string entityId, std::string ticketId,
                  Scheduler* watchAgain = nullptr)
        : Listener(http, domain, std::move(entityId), std::move(ticketId)) {
        if (watchAgain) Listener.WatchAgainWhenCut(*watchAgain);
        Listener.MatchFound.Subscribe([this](auto& ticket) { Heard.push_back("found " + ticket); }).Detach();
        Listener.WaitingForSeat.Subscribe([this](auto& ticket) { Heard.push_back("waiting " + ticket); }).Detach();
        Listener.MatchmakingError.Subscribe([this](auto& message) { Heard.push_back("error " + message); }).Detach();
        Listener.ServerDeployed
            .Subscribe([this](auto& ticket, auto& address) { Heard.push_back("ready " + ticket + " at " + address); })
            .Detach();
        Listening = Listener.CheckTicket();
    }

    std::vector<std::string> Heard;
    MatchListenerClient Listener;
    Task<> Listening;
};

} // namespace vexa
