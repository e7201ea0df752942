#include "local-services/match-server/HostedMatch.h"

#include "core/GameLog.h"
#include "match-protocol/MessageHelpers.h"

namespace vexa::services {

using namespace MessageHelpers;

namespace {

/// The first tick of the server's beat at or after `time`. Every match ticks on that beat, so that the ticks that the
/// matches decide together are written down in one commit of the journal, not in one for each match.
Clock::TimePoint OnTheBeat(Clock::TimePoint time) {
    constexpr Clock::Duration beat = GameSimulation::TickLength;
    const Clock::Duration early = time.time_since_epoch() % beat;
    return early == Clock::Duration::zero() ? time : time + (beat - early);
}

} // namespace

/// The match as the AI opponent sees it. While the journal's ticks are run again its inputs go nowhere: the journal
/// holds those that took effect. It still decides each of them, and so ends up where it was.
class HostedMatch::BotView final : public IBotSimulationPanel {
public:
    explicit BotView(IBotSimulationPanel& match) : _match(match) {}

    vexa::ActiveTeamManager& ActiveTeamManager() override { return _match.ActiveTeamManager(); }
    const vexa::ActiveTeamManager& ActiveTeamManager() const override { return _match.ActiveTeamManager(); }
    vexa::EntityManager& EntityManager() override { return _match.EntityManager(); }
    TargetBodyCollection& TargetBodies() override { return _match.TargetBodies(); }
    int GameDurationInSeconds() const override { return _match.GameDurationInSeconds(); }
    F64 TimeElapsed() const override { return _match.TimeElapsed(); }

    void AddInputToProcess(GameInput gameInput) override {
        if (!IsReplaying) _match.AddInputToProcess(gameInput);
    }

    bool IsReplaying = false;

private:
    IBotSimulationPanel& _match;
};

HostedMatch::HostedMatch(std::string matchId, MatchSetup setup, MessagingServer& server, const Clock& clock,
                         MatchJournal* journal)
    : _matchId(std::move(matchId)),
      _server(server),
      _clock(clock),
      _journal(journal),
      _seats(setup.Seats),
      _run(setup.Simulation, clock),
      _botView(std::make_unique<BotView>(_run)) {
    if (!setup.BotSeed.empty()) _bot.emplace(*_botView, GameSide::TOP, setup.BotSeed);
    _completed = _run.GameSimulationCompleted.Subscribe([this](const auto& args) { _ending = args.State; });
    if (_journal) _journal->Open(_matchId, setup);
}

HostedMatch::HostedMatch(MatchJournal::Entry entry, MessagingServer& server, const Clock& clock, MatchJournal* journal)
    : HostedMatch(entry.MatchId, entry.Setup, server, clock, /*journal, which has it already*/ nullptr) {
    _journal = journal;
    for (size_t seat = 0; seat < _seats.size(); ++seat) {
        if (entry.Arrived.at(seat)) _seats[seat].ArrivedAt = _clock.Now();
    }
    Replay(entry);
    if (!_ending && std::ranges::find(entry.Arrived, true) != entry.Arrived.end())
        _heldUntil = _clock.Now() + ReturnTime;
}

HostedMatch::~HostedMatch() = default;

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
    if (_isClosed) return;

    // A player whose game was closed comes back to the tick at which they left, not to a match played on without them.
    if (_heldUntil) {
        if (!IsEveryoneBack() && _clock.Now() < *_heldUntil) {
            // Whoever is back already would otherwise look at a field that does not move, for as long as two minutes.
            if (_clock.Now() >= _nextNotice) {
                Notify(MatchNotice::WaitingForPlayers);
                _nextNotice = _clock.Now() + NoticeInterval;
            }
            return;
        }
        _heldUntil.reset();
        // Nobody would see it; and a player who was told before the restart that it was called off has gone.
        if (IsNobodyBack()) return EndForNothing(/*nobodyCame*/ true);
        Notify(MatchNotice::ServerGoesOn);
        _nextTick = std::max(_nextTick, OnTheBeat(_clock.Now()));
    }

    if (!_run.IsStarted()) {
        // Nobody would see it, and whoever had a ticket for it has long been told that no match was found.
        if (IsNobodyComing()) return EndForNothing(/*nobodyCame*/ true);
        if (IsEveryoneReady()) Start();
    }

    // The ticks go on after the end, repeating the last array: it may be lost, and a client asks for a patch only
    // while arrays keep coming.
    for (; _run.IsStarted() && _clock.Now() >= _nextTick; _nextTick += GameSimulation::TickLength) {
        if (!_ending) Tick();
        if (_ending && !_finishedAt) Finish(*_ending);
        _undelivered.push_back(_simulation.LastSimulatedGameTickIndex());
    }

    // Not before its outcome has gone out, which waits for the journal.
    if (_finishedAt && !_outcome && _clock.Now() - *_finishedAt >= LingerTime) Close();
}

std::optional<Clock::TimePoint> HostedMatch::QuietUntil() const {
    if (_isClosed || _heldUntil || _stoodSince || !_run.IsStarted() || _outcome || !_undelivered.empty()) {
        return std::nullopt;
    }
    return _finishedAt ? std::min(_nextTick, *_finishedAt + LingerTime) : _nextTick;
}

void HostedMatch::Deliver() {
    if (auto outcome = std::exchange(_outcome, std::nullopt)) Finished.Raise(*outcome);
    _lastDeliveredTick = _simulation.LastSimulatedGameTickIndex();
    for (const int tick : std::exchange(_undelivered, {})) {
        for (const Seat& seat : _seats) SendTicksUpTo(seat, tick);
    }
}

void HostedMatch::StandStill() {
    if (_isClosed) return;
    const Clock::TimePoint now = _clock.Now();

    // Its end has gone out already: nothing of it is left to decide.
    if (_finishedAt && !_outcome) {
        if (now - *_finishedAt >= LingerTime) Close();
        return;
    }

    if (!_stoodSince) {
        _stoodSince = now;
        _nextNotice = now;
    }
    if (now - *_stoodSince >= LongestStandStill) return EndForNothing(/*nobodyCame*/ false);
    if (now >= _nextNotice) {
        Notify(MatchNotice::ServerWaiting);
        _nextNotice = now + NoticeInterval;
    }
}

void HostedMatch::GoOn() {
    if (!_stoodSince) return;
    const Clock::Duration stood = _clock.Now() - *std::exchange(_stoodSince, std::nullopt);

    // Whoever is still to come, or still in their introduction, has the time back that the server took.
    if (!_run.IsStarted()) {
        _openedAt += stood;
        for (Seat& seat : _seats) {
            if (seat.ArrivedAt) *seat.ArrivedAt += stood;
        }
    }
    if (_heldUntil) *_heldUntil += stood;
    // Its last tick goes out now; the next is due a tick's length after, as if no time had passed.
    _nextTick = std::max(_nextTick, OnTheBeat(_clock.Now() + GameSimulation::TickLength));
    Notify(MatchNotice::ServerGoesOn);
}

void HostedMatch::Admit(Seat& seat, ConnectionId connection) {
    // The player may know before we do that their old connection is dead, so the newer one wins.
    if (seat.Connection) {
        _server.Reject(*seat.Connection, CreateRejectionMessage(MMRejectionReason::EntityIdIsAlreadyConnected));
    }
    seat.Connection = connection;
    ++seat.ConnectionCount;
    if (!seat.ArrivedAt) {
        seat.ArrivedAt = _clock.Now();
        if (_journal) _journal->Arrive(_matchId, static_cast<int>(&seat - _seats.data()));
    }

    seat.Info.GameStarted = _run.IsStarted();
    _server.Accept(connection);
    _server.Send(connection, CreateGameInfoMessage(seat.Info));
    if (_stoodSince) _server.Send(connection, CreateMatchNoticeMessage(MatchNotice::ServerWaiting));
    if (_heldUntil && !IsEveryoneBack())
        _server.Send(connection, CreateMatchNoticeMessage(MatchNotice::WaitingForPlayers));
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
    if (!start || *start > _lastDeliveredTick) return;

    const GameSide side = seat.Info.Side;
    const auto patches = CreateGameTickPatchMessages(*start, _lastDeliveredTick, DeliveredTicksFromN(*start), side,
                                                     TeamOf(OppositeSide(side)));
    for (const Message& patch : patches) _server.Send(*seat.Connection, patch);
}

void HostedMatch::Kick(Seat& seat, MMDisconnectionReason reason) {
    if (const auto connection = std::exchange(seat.Connection, std::nullopt)) {
        _server.Kick(*connection, CreateDisconnectionMessage(reason));
    }
}

void HostedMatch::Replay(const MatchJournal::Entry& entry) {
    if (entry.LastTick < 0) return;

    const ScopedLogSinks silence({});
    _run.StartSimulation();
    _botView->IsReplaying = true;
    auto written = entry.Ticks.begin();
    for (int tick = 0; tick <= entry.LastTick && !_ending; ++tick) {
        if (_bot) _bot->Update();
        if (written != entry.Ticks.end() && written->GameTickIndex == tick) {
            for (const GameInput input : (written++)->Inputs) _simulation.AddInputToProcess(input);
        }
        _run.IncrementSimulation();
    }
    _botView->IsReplaying = false;

    // Its last tick was decided; the next one is due about a tick's length after it goes on, as if no time had passed.
    _nextTick = OnTheBeat(_clock.Now() + GameSimulation::TickLength);
    _lastDeliveredTick = _simulation.LastSimulatedGameTickIndex();
    if (_lastDeliveredTick != entry.LastTick ||
        !std::ranges::equal(_simulation.GetAllSimulatedGameTicks(), entry.Ticks)) {
        GameLog::Error("Match {} went differently when it was run again from the journal", _matchId);
    }
}

bool HostedMatch::IsEveryoneReady() const {
    return std::ranges::all_of(_seats, [this](const Seat& seat) {
        return _clock.Now() >= (seat.ArrivedAt ? *seat.ArrivedAt + IntroTime : _openedAt + ArrivalTime);
    });
}

bool HostedMatch::IsNobodyComing() const {
    return _clock.Now() >= _openedAt + ArrivalTime &&
           std::ranges::none_of(_seats, [](const Seat& seat) { return seat.ArrivedAt.has_value(); });
}

bool HostedMatch::IsEveryoneBack() const {
    return std::ranges::all_of(_seats, [](const Seat& seat) { return !seat.ArrivedAt || seat.Connection; });
}

bool HostedMatch::IsNobodyBack() const {
    return std::ranges::none_of(_seats, [](const Seat& seat) { return seat.ConnectionCount > 0; });
}

void HostedMatch::Start() {
    _run.StartSimulation();
    _nextTick = OnTheBeat(_clock.Now());
    for (const Seat& seat : _seats) {
        if (seat.Connection) _server.Send(*seat.Connection, CreateGameStartedMessage());
    }
}

void HostedMatch::Tick() {
    {
        // The simulation remarks on every input. The clients log that; here, with many matches, it is only noise.
        const ScopedLogSinks silence({});
        if (_bot) _bot->Update();
        _run.IncrementSimulation();
    }
    if (!_journal) return;

    const int tick = _simulation.LastSimulatedGameTickIndex();
    const auto ticks = _simulation.GetAllSimulatedGameTicks();
    const bool hasInputs = !ticks.empty() && ticks.back().GameTickIndex == tick;
    _journal->Tick(_matchId, tick,
                   hasInputs ? std::span<const GameInput>(ticks.back().Inputs) : std::span<const GameInput>());
}

void HostedMatch::SendTicksUpTo(const Seat& seat, int permittedTick) {
    if (!seat.Connection) return;

    auto ticks = _simulation.NonEmptyTicksFromN(permittedTick - MaxGameTicksToSend + 1);
    ticks = ticks.first(std::ranges::upper_bound(ticks, permittedTick, {}, &GameTick::GameTickIndex) - ticks.begin());
    const GameSide side = seat.Info.Side;
    _server.Send(*seat.Connection, CreateGameTickArrayMessage(permittedTick, ticks, side, TeamOf(OppositeSide(side))));
}

void HostedMatch::Finish(CompletedState state) {
    _finishedAt = _clock.Now();

    MatchOutcome outcome{.MatchId = _matchId};
    for (const Seat& seat : _seats) {
        outcome.TicketIds.push_back(seat.TicketId);
        // Whoever never came was told that no match was found, and goes on without one.
        if (!seat.ArrivedAt) {
            outcome.Players.push_back({.EntityId = seat.EntityId});
            continue;
        }

        const MatchInfo& info = seat.Info;
        const MatchResult result = CompletedStateToMatchResult(state, info.Side);
        outcome.Players.push_back({seat.EntityId, result, info.TrophyDeltaInfo.GetDelta(result),
                                   info.PassDeltaInfo.GetDelta(result), info.CoinDeltaInfo.GetDelta(result),
                                   CardsLaunchedBy(info.Side)});
    }
    _outcome = std::move(outcome);
}

void HostedMatch::EndForNothing(bool nobodyCame) {
    _finishedAt = _clock.Now();
    // A tick that the journal does not hold was never heard of, so whatever it decided does not stand.
    _undelivered.clear();
    _outcome.reset();

    MatchOutcome outcome{.MatchId = _matchId};
    for (const Seat& seat : _seats) {
        outcome.TicketIds.push_back(seat.TicketId);
        outcome.Players.push_back({.EntityId = seat.EntityId, .MissedItsEnd = seat.ArrivedAt && !seat.Connection});
    }
    if (!nobodyCame) Notify(MatchNotice::CalledOff);
    Finished.Raise(outcome);
    EndedForNothing.Raise(nobodyCame);
    Close();
}

void HostedMatch::Notify(MatchNotice notice) {
    const Message message = CreateMatchNoticeMessage(notice);
    for (const Seat& seat : _seats) {
        if (seat.Connection) _server.Send(*seat.Connection, message);
    }
}

void HostedMatch::Close() {
    for (Seat& seat : _seats) Kick(seat, MMDisconnectionReason::GameCompleted);
    _isClosed = true;
}

std::span<const GameTick> HostedMatch::DeliveredTicksFromN(int n) const {
    const auto ticks = _simulation.NonEmptyTicksFromN(n);
    return ticks.first(std::ranges::upper_bound(ticks, _lastDeliveredTick, {}, &GameTick::GameTickIndex) -
                       ticks.begin());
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
