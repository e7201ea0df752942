/*
 * Plays a match whose ticks come from a server. The match info has to be handled first, because it
 * builds the simulation that the start message and the tick arrays then act on; a tick that stays
 * missing is asked for again as a patch. Player input is only sent to the server and never put
 * into the simulation here. The match ends once, either completed or called off, and both ways
 * close the connection and apply the stat deltas before `GameEnded` is raised. A server that
 * leaves for good becomes a failure only once the simulation stops advancing.
 */
#include "client/match-scene/managers/GameManagerMulti.h"

#include "client/data/DataContext.h"
#include "core/GameLog.h"
#include "match-protocol/MatchReplaySerializationWizard.h"
#include "match-protocol/MessageHelpers.h"
#include "simulation/sources/StreamReaderGameSimulation.h"

namespace vexa {
namespace {

constexpr int LostTickThreatLevel = 1;
// How long the simulation may stand at the same tick, after the server has left, before the match
// is given up.
constexpr double StallSeconds = 1;

} // namespace

GameManagerMulti::GameManagerMulti(std::string address, std::string ticketId, INetwork& network, Scheduler& scheduler,
                                   DataContext& data)
    : _scheduler(scheduler), _data(data), _connection(network, scheduler, std::move(address), std::move(ticketId)) {
    _subscriptions += _connection.Troubled.Subscribe([this](int level) { ExperiencedConnectionIssue.Raise(level); });
    _subscriptions +=
        _connection.Failed.Subscribe([this](ConnectionFailureReason why) { ConnectionFailure.Raise(why); });
    // Unlike `Failed`, this is not passed on at once: the ticks already permitted may be enough to
    // finish the match, so only a stall turns it into a failure.
    _subscriptions +=
        _connection.ServerLeft.Subscribe([this](ConnectionFailureReason why) { _stallWatch = FailOnceStalled(why); });
    _subscriptions +=
        _connection.Client().MessageReceived.Subscribe([this](const Message& message) { OnMessage(message); });

    // A patch that was asked for on an earlier connection went down with it.
    _subscriptions += _connection.Client().Connected.Subscribe([this] { _missingTickWatch.ForgetRequest(); });
}

void GameManagerMulti::Update() {
    _connection.Client().Update();
    // The simulation does not exist until the match info has been read. The argument is the pause
    // state, and a networked match cannot be held still.
    if (_simulation) _simulation->UpdateSimulation(false);
}

void GameManagerMulti::ProcessInput(GameInput gameInput) {
    MessageHelpers::SendClientInput(_connection.Client(), gameInput.CompressedInput());
}

// Cancelling the watch keeps a finished or closed match from being reported as a failure by a
// stall check that is still waiting.
void GameManagerMulti::CleanUp() {
    _stallWatch.Cancel();
    _connection.Close();
}

void GameManagerMulti::OnMessage(const Message& message) {
    switch (static_cast<ServerToClientId>(message.Id())) {
    case ServerToClientId::GameInfoMessage:
        if (const auto info = MessageHelpers::ReadGameInfoMessage(message)) return OnMatchInfo(*info);

        // It is sent once to a connection, and there is no match without it.
        GameLog::Error("Could not read the GameInfoMessage");
        // With a simulation in place this was only a repeat after a reconnection, and the match
        // can go on without it.
        if (!_simulation) ConnectionFailure.Raise(ConnectionFailureReason::Unknown);
        break;
    case ServerToClientId::GameStartMessage: StartGameIfNeeded(); break;
    case ServerToClientId::GameTickArray:
        // The check for gaps reads the simulation without a null test, so it may only follow a
        // successful `TryPermit`.
        if (TryPermit(MessageHelpers::ReadGameTickArrayMessage(message), "GameTickArray")) RequestPatchIfNeeded();
        break;
    case ServerToClientId::GameTickPatch:
        TryPermit(MessageHelpers::ReadGameTickPatchMessage(message), "GameTickPatch");
        // Done even if the patch could not be read. The watch keeps its repetition count, so the
        // next tick array that still lacks the same tick leads to a new request at once.
        _missingTickWatch.ForgetRequest();
        break;
    case ServerToClientId::LogMessage:
        if (const auto notice = MessageHelpers::ReadMatchNoticeMessage(message)) OnNotice(*notice);
        break;
    }
}

void GameManagerMulti::OnMatchInfo(const MatchInfo& info) {
    if (_simulation) {
        GameLog::Warning("Trying to set GameSimulationInfo when it is already set. Ignoring");
    } else {
        _matchInfo = info;
        BuildSimulation();
    }

    // Also when it is a repeat: the start may have been announced while this client was away.
    if (info.GameStarted) StartGameIfNeeded();
}

void GameManagerMulti::BuildSimulation() {
    GameSimulationInitializationArgs args{
        .Seconds = _matchInfo.Seconds,
        .Seed = _matchInfo.RandomSeed,
        .BotTeam = TeamSetup::FromTeam(_matchInfo.PlayerTeam, _data.Inventory.EntityItemInstances),
        .TopTeam = TeamSetup::Proxy(),
        .TimelineEvents = _matchInfo.TimelineEvents};
    // The arguments are first filled in as if the player were at the bottom. For a player on the
    // top side the swap leaves the proxy as `BotTeam` and the player's own cards as `TopTeam`. The
    // proxy's members are filled in later, by `TryPermit`.
    if (IsTop(PlayerSide())) std::swap(args.BotTeam, args.TopTeam);

    // The scene sees the whole match, to draw it; this manager only runs it.
    auto simulation = std::make_unique<StreamReaderGameSimulation>(args, _scheduler.GetClock());
    // `GameReady` stores a reference to the simulation for late subscribers. It stays valid after
    // the move below, which hands over the pointer and leaves the object where it is. While the
    // handlers run, `_simulation` is still null.
    GameReady.Invoke({*simulation, PlayerSide(), _matchInfo.EnemyDisplayName, _matchInfo.EnemyTrophyCount,
                      _matchInfo.EnemyProfilePictureId});
    _simulation = std::move(simulation);
    _subscriptions += _simulation->SubscribeGameSimulationCompleted(
        [this](const GameSimulationCompletionArgs& completion) { OnCompleted(completion.State); });
}

void GameManagerMulti::StartGameIfNeeded() {
    // The order of the two tests matters: without a simulation `_isStarted` is left alone, so a
    // start message that comes too early does not use up the one start. A later match info with
    // `GameStarted` set can still begin the match.
    if (!_simulation || std::exchange(_isStarted, true)) return;

    _simulation->StartSimulation();
    GameStarted.Invoke({});
}

// Shared by tick arrays and patches. Returns true only if the ticks were handed to the simulation.
bool GameManagerMulti::TryPermit(const std::optional<PermittedTicks>& ticks, std::string_view messageName) {
    if (!_simulation) {
        GameLog::Warning("Cannot add {} to null simulation", messageName);
        return false;
    }
    if (!ticks) {
        GameLog::Warning("Could not read a {}", messageName);
        return false;
    }

    _simulation->AddPermittedGameTicks(ticks->StartTick, ticks->EndTick, ticks->NonEmptyGameTicks);
    // A patch brings older ticks, so the newest tick must not move back: with 120 permitted, a
    // patch that ends at 95 leaves it at 120.
    _permittedUpTo = std::max(_permittedUpTo, ticks->EndTick);
    // New ticks say that the server goes on, also to a client that missed its word while it connected again.
    if (_waitingAfter && _permittedUpTo > *_waitingAfter) StopWaiting();
    // The opponent's cards are not known when the simulation is built; each one replaces a proxy
    // member when the server sends it along with the ticks.
    for (const OpposingEntityInfo& card : ticks->OpposingEntities) {
        _simulation->ActiveTeamManager().SetProxyTeamMember(OppositeSide(PlayerSide()), card.MemberIndex,
                                                            card.EntityItemType, card.Level, card.Skin);
    }
    return true;
}

void GameManagerMulti::RequestPatchIfNeeded() {
    const int missingTick = PotentialMissingTickIndex();
    // If tick 57 is missing, the ninth tick array in a row that leaves it as the missing one
    // triggers the request. Further arrays stay quiet until the request is forgotten or another
    // tick is missing.
    if (!_missingTickWatch.NeedsPatch(missingTick)) return;

    GameLog::Warning("Decided that game tick patch is necessary at game tick index: {}", missingTick);

    // Whoever joins a running match lacks its beginning, and that is no trouble.
    if (missingTick != 0) ExperiencedConnectionIssue.Raise(LostTickThreatLevel);
    // The cast never sees the -1 that stands for no missing tick, because `NeedsPatch` returns
    // false for it.
    MessageHelpers::SendGameTickPatchRequest(_connection.Client(), static_cast<uint16_t>(missingTick));
}

/// The client's panel has no member for the tick to ask the server for, so this one question goes to the stream.
int GameManagerMulti::PotentialMissingTickIndex() const {
    // The cast holds because `BuildSimulation` is the only place that sets `_simulation`, and it
    // makes this type. Change the two together.
    return static_cast<const StreamReaderGameSimulation&>(*_simulation).PotentialMissingTickIndex();
}

/// The ticks at hand may still reach the end of the match, which cancels this.
Task<> GameManagerMulti::FailOnceStalled(ConnectionFailureReason reason) {
    // If the last simulated tick goes from 300 to 320 during the delay, the watch goes round
    // again; if it is still 320 after the next one, the failure is raised. Without a simulation
    // there is nothing to wait for, and the failure follows directly.
    while (_simulation) {
        const int tick = _simulation->LastSimulatedGameTickIndex();
        co_await _scheduler.Delay(StallSeconds);
        if (_simulation->LastSimulatedGameTickIndex() == tick) break;
    }
    ConnectionFailure.Raise(reason);
}

void GameManagerMulti::OnNotice(MessageHelpers::MatchNotice notice) {
    using Notice = MessageHelpers::MatchNotice;
    switch (notice) {
    case Notice::ServerWaiting: return StartWaiting(Wait::Saving);
    case Notice::WaitingForPlayers: return StartWaiting(Wait::Players);
    case Notice::ServerGoesOn: return StopWaiting();
    case Notice::CalledOff: return OnCalledOff();
    }
}

void GameManagerMulti::StartWaiting(Wait why) {
    // A repeated notice for the same reason raises nothing, but a change from `Saving` to
    // `Players` is passed on.
    if (_hasEnded || _waitingFor == why) return;
    if (why == Wait::Saving) {
        GameLog::Warning("The server waits until it can save the match");
    } else {
        GameLog::Warning("The server waits for the players to come back to the match");
    }
    // Kept from the first notice when the reason changes. If waiting began at tick 200, a patch
    // that ends at 200 or earlier does not end it, while ticks up to 201 do.
    if (!_waitingAfter) _waitingAfter = _permittedUpTo;
    _waitingFor = why;
    ServerWaiting.Raise(why);
}

void GameManagerMulti::StopWaiting() {
    // Reached by a notice, by newer ticks and by a match called off, so it must do nothing, and
    // raise nothing, when no wait is on.
    if (!std::exchange(_waitingAfter, std::nullopt)) return;
    GameLog::Info("The server goes on with the match");
    _waitingFor = Wait::Nothing;
    ServerWaiting.Raise(Wait::Nothing);
}

/// Nothing of the match counts: it is not kept in the history, and no trophies, pass points or coins move.
void GameManagerMulti::OnCalledOff() {
    if (std::exchange(_hasEnded, true)) return;
    GameLog::Warning("The server has called the match off");
    StopWaiting();
    CleanUp();
    _data.Rewards.SetAndApplyStatDeltas(0, 0, 0);
    GameEnded.Invoke({.IsCalledOff = true});
}

void GameManagerMulti::OnCompleted(CompletedState state) {
    // `OnCalledOff` sets the same flag, so whichever comes first decides the match and the other
    // is ignored.
    if (std::exchange(_hasEnded, true)) return;
    MatchReplaySerializationWizard::AddMatchReplayToMatchHistory(
        _data.History.MatchHistory, PlayerSide(), state, _matchInfo.EnemyDisplayName, _matchInfo.EnemyTrophyCount,
        _matchInfo.EnemyProfilePictureId, *_simulation);
    CleanUp();
    _data.History.SaveMatchHistory();

    const MatchResult result = CompletedStateToMatchResult(state, PlayerSide());
    const GameEndedArgs ended{.MatchResult = result,
                              .BonusTrophies = _matchInfo.TrophyDeltaInfo.GetDelta(result),
                              .BonusPassPoints = _matchInfo.PassDeltaInfo.GetDelta(result),
                              .BonusCoins = _matchInfo.CoinDeltaInfo.GetDelta(result)};
    // Must come before `GameEnded`, whose handlers may count on the bonuses being in the player's
    // data.
    _data.Rewards.SetAndApplyStatDeltas(ended.BonusTrophies, ended.BonusPassPoints, ended.BonusCoins);
    GameEnded.Invoke(ended);
}

} // namespace vexa
