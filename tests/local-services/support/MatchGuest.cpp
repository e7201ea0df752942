#include "tests/local-services/support/MatchGuest.h"

namespace vexa {
namespace {

using namespace MessageHelpers;

constexpr int ConnectionAttempts = 10;
constexpr int ArraysBeforeAsking = 9;

} // namespace

MatchGuest::MatchGuest(INetwork& network, const Clock& clock, std::vector<EntityItemInstance> cards)
    : Client(network, clock), _clock(clock), _cards(std::move(cards)) {
    _subscriptions += Client.MessageReceived.Subscribe([this](const Message& message) { Receive(message); });
    _subscriptions += Client.ConnectionFailed.Subscribe(
        [this](RejectReason, const Message& data) { Rejection = ReadRejectionMessage(data); });
    _subscriptions += Client.Disconnected.Subscribe([this](DisconnectReason reason, const Message& data) {
        if (reason == DisconnectReason::Kicked) Kick = ReadDisconnectionMessage(data);
    });
}

void MatchGuest::Connect(const std::string& address, const std::string& ticketId) {
    Client.Connect(address, ConnectionAttempts, CreateConnectionRequest(ticketId));
}

void MatchGuest::Update() {
    Client.Update();
    if (Simulation) Simulation->UpdateSimulation(false);
}

void MatchGuest::Launch(int slot) {
    const GameSide side = Infos.at(0).Side;
    const F64Vec2 forward{F64(0), F64(ToOppositeSign(side))};
    SendClientInput(Client, GameInput::EntitySummonInput(side, slot, F64(1), forward).CompressedInput());
}

void MatchGuest::Receive(const Message& message) {
    switch (static_cast<ServerToClientId>(message.Id())) {
    case ServerToClientId::GameInfoMessage:
        Infos.push_back(ReadGameInfoMessage(message).value());
        if (!Simulation) Prepare(Infos.back());
        break;
    case ServerToClientId::GameStartMessage: Simulation->StartSimulation(); break;
    case ServerToClientId::GameTickArray:
        Permit(ReadGameTickArrayMessage(message).value());
        AskForMissingTicks();
        break;
    case ServerToClientId::GameTickPatch:
        Permit(ReadGameTickPatchMessage(message).value());
        ++PatchCount;
        break;
    case ServerToClientId::LogMessage:
        if (const auto notice = ReadMatchNoticeMessage(message)) Notices.push_back(*notice);
        break;
    }
}

void MatchGuest::Prepare(const MatchInfo& info) {
    GameSimulationInitializationArgs args{info.Seconds, info.RandomSeed, TeamSetup::FromTeam(info.PlayerTeam, _cards),
                                          TeamSetup::Proxy(), info.TimelineEvents};
    if (IsTop(info.Side)) std::swap(args.BotTeam, args.TopTeam);

    Digest.emplace(Simulation.emplace(args, _clock));
    _subscriptions += Simulation->GameSimulationCompleted.Subscribe(
        [this, side = info.Side](const auto& ending) { Result = CompletedStateToMatchResult(ending.State, side); });
    if (info.GameStarted) Simulation->StartSimulation();
}

void MatchGuest::Permit(const PermittedTicks& ticks) {
    Simulation->AddPermittedGameTicks(ticks.StartTick, ticks.EndTick, ticks.NonEmptyGameTicks);
    PermittedUpTo = std::max(PermittedUpTo, ticks.EndTick);
    for (const auto& [slot, card, level, skin] : ticks.OpposingEntities) {
        Simulation->ActiveTeamManager().SetProxyTeamMember(OppositeSide(Infos.front().Side), slot, card, level, skin);
    }
}

void MatchGuest::AskForMissingTicks() {
    const int missing = Simulation->PotentialMissingTickIndex();
    _arraysWithAGap = missing < 0 ? 0 : _arraysWithAGap + 1;
    if (_arraysWithAGap < ArraysBeforeAsking) return;

    SendGameTickPatchRequest(Client, static_cast<uint16_t>(missing));
    _arraysWithAGap = 0;
}

} // namespace vexa
