#include "tests/local-services/support/TimedPlayer.h"

#include "match-protocol/MessageHelpers.h"
#include "platform/messaging/MessagingClient.h"
#include "tests/match-listener/TicketWatcher.h"

namespace vexa {
namespace {

double MillisecondsSince(Clock::TimePoint start, const Clock& clock) {
    return std::chrono::duration<double, std::milli>(clock.Now() - start).count();
}

} // namespace

TimedPlayer::TimedPlayer(RealTimeLoop& loop, IHttpClient& http, const std::string& domain, const std::string& name)
    : _loop(loop) {
    const Clock::TimePoint start = _loop.Time.Now();
    _caller.emplace(http, domain, [this] { _loop.Frame(); }, name);
    LoginMilliseconds = MillisecondsSince(start, _loop.Time);
}

std::vector<double> TimedPlayer::CallGetData(int count) {
    std::vector<double> taken;
    for (int call = 0; call < count; ++call) {
        const Clock::TimePoint start = _loop.Time.Now();
        _caller->Data();
        taken.push_back(MillisecondsSince(start, _loop.Time));
    }
    return taken;
}

std::string TimedPlayer::FindMatch(IHttpClient& http, const std::string& domain) {
    _ticketId = _caller->NewTicket();
    std::string address;
    TicketWatcher watcher(http, domain, _caller->EntityId, _ticketId);
    watcher.Listener.ServerDeployed.Subscribe([&](auto&, const std::string& server) { address = server; }).Detach();
    _loop.Await(std::move(watcher.Listening));
    return address;
}

std::vector<std::optional<double>> TimedPlayer::ConnectToMatch(INetwork& network, const std::string& address, int count,
                                                               const std::function<void()>& waitForTurn) {
    std::vector<std::optional<double>> taken;
    for (int attempt = 0; attempt < count; ++attempt) {
        waitForTurn();
        MessagingClient client(network, _loop.Time);
        bool isAnswered = false;
        bool hasFailed = false;
        const auto welcome = client.Connected.Subscribe([&] { isAnswered = true; });
        const auto refusal = client.ConnectionFailed.Subscribe([&](RejectReason, const Message&) { hasFailed = true; });

        const Clock::TimePoint start = _loop.Time.Now();
        client.Connect(address, 1, MessageHelpers::CreateConnectionRequest(_ticketId));
        _loop.RunUntil([&] {
            client.Update();
            return isAnswered || hasFailed;
        });
        taken.push_back(isAnswered ? std::optional(MillisecondsSince(start, _loop.Time)) : std::nullopt);
        client.Disconnect();
    }
    return taken;
}

} // namespace vexa
