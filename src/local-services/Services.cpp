#include "local-services/Services.h"

#include "match-listener/MatchListenerClient.h"

#include <fmt/core.h>

namespace vexa::services {
namespace {

std::filesystem::path DatabaseFile(const ServicesSettings& settings) {
    return settings.DataDirectory.empty() ? "" : settings.DataDirectory / "players.sqlite";
}

} // namespace

Services::Services(const ServicesSettings& settings, const Clock& clock, INetwork& network)
    : _listenAddress(settings.ListenAddress),
      _chances(settings.Seed),
      _context(DatabaseFile(settings), TitleContent::Parse(TitleContent::BuiltInText()), clock, _chances),
      _tickets(clock, settings.BotAfter),
      _matches(network, settings.ListenAddress, settings.Port, clock, _chances, _context.Title.Matches) {
    _subscriptions +=
        _tickets.MatchFormed.Subscribe([this](const GameSessionInfo& session) { _matches.Open(session); });
    _subscriptions += _matches.MatchFinished.Subscribe([this](const MatchOutcome& outcome) { Settle(outcome); });
}

ServiceResponse Services::Answer(const ServiceRequest& request) {
    // We may be listening on every address at once; the caller knows one that works from where it is.
    const std::string host = request.Host();
    const std::string ownAddress = fmt::format("{}:{}", host.empty() ? _listenAddress : host, Port());

    if (request.Path == MatchListenerClient::Path) return _tickets.Watch(request, ownAddress);
    return _backend.Answer(request, ownAddress);
}

void Services::Update() {
    _tickets.Update();
    _matches.Update();
    _ledger.Update();
}

void Services::Settle(const MatchOutcome& outcome) {
    _ledger.Credit(outcome);
    for (const PlayerOutcome& player : outcome) _tickets.Close(player.EntityId);
}

} // namespace vexa::services
