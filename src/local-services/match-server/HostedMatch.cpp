#include "local-services/match-server/HostedMatch.h"

#include "core/GameLog.h"
#include "match-protocol/MessageHelpers.h"

namespace vexa::services {

using namespace MessageHelpers;

HostedMatch::HostedMatch(MatchSetup setup, MessagingServer& server, const Clock& clock)
    : _server(server), _clock(clock), _seats(std::move(setup.Seats)), _run(setup.Simulation, clock) {
    if (setup.BotSeed) _bot.emplace(_run, GameSide::TOP, *setup.BotSeed);
    _completed = _run.GameSimulationCompleted.Subscribe([this](const auto& args) { _ending = args.State; });
}

bool HostedMatch::TryAnswerRequest(ConnectionId connection, std::string_view ticketId) {
    const auto seat = std::ranges::find(_seats, ticketId, &Seat::TicketId);
    if (seat == _seats.end()) return false;

    if (seat->ConnectionCount < Seat::MaxConnections) {
        Admit(*seat, connection);
    } else {
        _server.Reject(connection, CreateRejectionMessage(MMRejectionReason::HitMaxConnectionAttempts));
    }
    return true;
}

void HostedMatch::Receive(ConnectionId connection, const Message& message) {
    Seat* seat = SeatOf(connection);
    if (!seat) return;

    switch (static_cast<ClientToServerId>(message.Id())) {
    case ClientToServerId::ClientInput: return TakeInput(*seat, message);
    case ClientToServerId::GameTickPatchRequest: return SendPatch(*seat, message);
    }
}

void HostedMatch::Lose(ConnectionId connection) {
    if (Seat* seat = SeatOf(connection)) seat->Connection.reset();
}

void HostedMatch::Update() {
    if (!_run.IsStarted() && IsEveryoneReady()) Start();

    // The ticks go on after the end, repeating the last array: it may be lost, and a client asks for a patch only
    // while arrays keep coming.
    for (; _run.IsStarted() && _clock.Now() >= _nextTick; _nextTick += GameSimulation::TickLength) {
        if (!_finishedAt) Tick();
        if (_ending && !_finishedAt) Finish(*_ending);
        for (const Seat& seat : _seats) SendLatestTicks(seat);
    }

    if (_finishedAt && _clock.Now() - *_finishedAt >= LingerTime) Close();
}

void HostedMatch::Admit(Seat& seat, ConnectionId connection) {
    // The player may know before we do that their old connection is dead, so the newer one wins.
    if (seat.Connection) {
        _server.Reject(*seat.Connection, CreateRejectionMessage(MMRejectionReason::EntityIdIsAlreadyConnected));
    }
    seat.Connection = connection;
    ++seat.ConnectionCount;
    if (!seat.ArrivedAt) seat.ArrivedAt = _clock.Now();

    seat.Info.GameStarted = _run.IsStarted();
    _server.Accept(connection);
    _server.Send(connection, CreateGameInfoMessage(seat.Info));
}

void HostedMatch::TakeInput(Seat& seat, const Message& message) {
    if (!seat.Inputs.TryCount(_clock.Now())) return Kick(seat, MMDisconnectionReason::HitMaxClientInputLimit);

    const auto input = ReadClientInput(message);
    if (!input || input->Side() != seat.Info.Side || !_run.IsStarted() || _finishedAt) return;
    if (input->Type() == GameInputType::EntitySummon || input->Type() == GameInputType::EntityTap) {
        _simulation.AddInputToProcess(*input);
    }
}

void HostedMatch::SendPatch(Seat& seat, const Message& request) {
    if (!seat.PatchRequests.TryCount(_clock.Now())) {
        return Kick(seat, MMDisconnectionReason::HitMaxGameTickPatchRequestLimit);
    }

    const auto start = ReadGameTickPatchRequest(request);
    if (!start || !_simulation.GameTickIsAvailable(*start)) return;

    const GameSide side = seat.Info.Side;
    const auto patches =
        CreateGameTickPatchMessages(*start, _simulation.LastSimulatedGameTickIndex(),
                                    _simulation.NonEmptyTicksFromN(*start), side, TeamOf(OppositeSide(side)));
    for (const Message& patch : patches) _server.Send(*seat.Connection, patch);
}

void HostedMatch::Kick(Seat& seat, MMDisconnectionReason reason) {
    if (const auto connection = std::exchange(seat.Connection, std::nullopt)) {
        _server.Kick(*connection, CreateDisconnectionMessage(reason));
    }
}

bool HostedMatch::IsEveryoneReady() const {
    return std::ranges::all_of(_seats, [this](const Seat& seat) {
        return _clock.Now() >= (seat.ArrivedAt ? *seat.ArrivedAt + IntroTime : _openedAt + ArrivalTime);
    });
}

void HostedMatch::Start() {
    _run.StartSimulation();
    _nextTick = _clock.Now();
    for (const Seat& seat : _seats) {
        if (seat.Connection) _server.Send(*seat.Connection, CreateGameStartedMessage());
    }
}

void HostedMatch::Tick() {
    // The simulation remarks on every input. The clients log that; here, with many matches, it is only noise.
    const ScopedLogSinks silence({});
    if (_bot) _bot->Update();
    _run.IncrementSimulation();
}

void HostedMatch::SendLatestTicks(const Seat& seat) {
    if (!seat.Connection) return;

    const int latest = _simulation.LastSimulatedGameTickIndex();
    const auto ticks = _simulation.NonEmptyTicksFromN(latest - MaxGameTicksToSend + 1);
    const GameSide side = seat.Info.Side;
    _server.Send(*seat.Connection, CreateGameTickArrayMessage(latest, ticks, side, TeamOf(OppositeSide(side))));
}

void HostedMatch::Finish(CompletedState state) {
    _finishedAt = _clock.Now();

    MatchOutcome outcome;
    for (const Seat& seat : _seats) {
        // Whoever never came was told that no match was found, and goes on without one.
        if (!seat.ArrivedAt) {
            outcome.push_back({.EntityId = seat.EntityId});
            continue;
        }

        const MatchInfo& info = seat.Info;
        const MatchResult result = CompletedStateToMatchResult(state, info.Side);
        outcome.push_back({seat.EntityId, result, info.TrophyDeltaInfo.GetDelta(result),
                           info.PassDeltaInfo.GetDelta(result), info.CoinDeltaInfo.GetDelta(result),
                           CardsLaunchedBy(info.Side)});
    }
    Finished.Raise(outcome);
}

void HostedMatch::Close() {
    for (Seat& seat : _seats) Kick(seat, MMDisconnectionReason::GameCompleted);
    _isClosed = true;
}

std::vector<EIT> HostedMatch::CardsLaunchedBy(GameSide side) const {
    std::vector<EIT> cards;
    for (const GameTick& tick : _simulation.GetAllSimulatedGameTicks()) {
        for (const GameInput input : tick.Inputs) {
            if (input.Side() != side || input.Type() != GameInputType::EntitySummon) continue;
            cards.push_back(TeamOf(side).TryGetEntityRep(input.MemberIndex())->EntityItemType);
        }
    }
    return cards;
}

Seat* HostedMatch::SeatOf(ConnectionId connection) {
    const auto seat = std::ranges::find(_seats, std::optional(connection), &Seat::Connection);
    return seat == _seats.end() ? nullptr : &*seat;
}

} // namespace vexa::services
