#include "tests/local-services/support/SeatedPlayer.h"

#include "match-protocol/MessageHelpers.h"
#include "tests/match-listener/TicketWatcher.h"

namespace vexa {

SeatedPlayer::SeatedPlayer(RealTimeLoop& loop, IHttpClient& http, const std::string& domain, const std::string& name)
    : _loop(loop), _caller(http, domain, [this] { _loop.Frame(); }, name) {
    _ticketId = _caller.NewTicket();
    TicketWatcher watcher(http, domain, _caller.EntityId, _ticketId);
    watcher.Listener.ServerDeployed.Subscribe([this](auto&, const std::string& server) { _server = server; }).Detach();
    _loop.Await(std::move(watcher.Listening));
    Sit(10);
    PlayUntil([this] { return _guest->IsPlaying(); });
}

void SeatedPlayer::PlayUntil(const std::function<bool()>& isDone) {
    _loop.RunUntil([&] {
        _guest->Update();
        return isDone();
    });
}

std::optional<double> SeatedPlayer::Return(std::chrono::milliseconds limit) {
    _guest.reset();
    const Clock::TimePoint start = _loop.Time.Now();
    Sit(1);
    bool hasFailed = false;
    const auto failure =
        _guest->Client.ConnectionFailed.Subscribe([&](RejectReason, const Message&) { hasFailed = true; });
    const int arraysBefore = _arrays;
    PlayUntil([&] { return hasFailed || _arrays > arraysBefore || _loop.Time.Now() - start > limit; });
    if (_arrays == arraysBefore) return std::nullopt;
    return std::chrono::duration<double, std::milli>(_loop.Time.Now() - start).count();
}

void SeatedPlayer::Sit(int attempts) {
    _guest.emplace(_network, _loop.Time, _caller.Data().EntityItems);
    _guest->Client.MessageReceived
        .Subscribe([this](const Message& message) {
            if (static_cast<ServerToClientId>(message.Id()) == ServerToClientId::GameTickArray) ++_arrays;
        })
        .Detach();
    _guest->Client.Connect(_server, attempts, MessageHelpers::CreateConnectionRequest(_ticketId));
}

} // namespace vexa
