/*
 * Runs a search for a match as coroutines that publish their steps through `BroadcastState`. A
 * search begins by asking the backend for a ticket, along with pending inventory and profile
 * changes, or with a ticket already in hand; both ways go on in `FindMatch`, which turns the
 * events of the ticket stream into steps. `_currentStep` keeps a second search from starting, so a
 * run has to end in a step that `IsUnderWay` rejects.
 */
#include "client/data/matchmaking/Matchmaker.h"

#include "client/data/calls/PlayFabClientAsyncAPI.h"
#include "client/data/player/PlayerProfile.h"
#include "client/data/saves/InventoryActionManager.h"
#include "client/data/saves/ProfileModificationTracker.h"
#include "core/GameLog.h"
#include "match-listener/MatchListenerClient.h"
#include "shared/functions/TicketFunction.h"
#include "shared/records/EnumName.h"

namespace vexa {
namespace {

using enum MatchmakingStep;

constexpr const char* Mode = "mode";
// The order is that of `MatchmakingStep`: a step added there needs its name at the same place
// here.
constexpr std::string_view StepNames[] = {
    "None",          "CreatingTicket",     "SearchingForMatch", "ServerIsDeploying",
    "ServerIsReady", "CreateTicketFailed", "MatchFindFailed"};

void MatchmakerLog(std::string_view text) {
    GameLog::Info("[Matchmaker]: {}", text);
}

void MatchmakerErrorLog(std::string_view text) {
    GameLog::Info("[Matchmaker] [ERROR]: {}", text);
}

bool IsUnderWay(MatchmakingStep step) {
    return step == CreatingTicket || step == SearchingForMatch || step == ServerIsDeploying;
}

} // namespace

void Matchmaker::CreateTicketAndFindMatch() {
    if (TryBeginRun()) _services.Tasks.Start(CreateTicketAndFindMatchInternal());
}

void Matchmaker::FindMatchWithTicket(std::string ticketId) {
    if (TryBeginRun()) _listening.Start(FindMatch(std::move(ticketId)));
}

void Matchmaker::BroadcastState(const MatchmakingState& state) {
    // Set before the event is raised, so a subscriber that answers a failure with a new search
    // finds the old one over.
    _currentStep = state.MatchmakingStep;
    MatchmakingStateUpdated.Raise(state);
}

bool Matchmaker::TryBeginRun() {
    if (IsUnderWay(_currentStep)) {
        MatchmakerLog("The Matchmaker is already looking for a match. Current state: " +
                      EnumName(_currentStep, StepNames));
        return false;
    }
    // The stream of an earlier ticket may still be open, and must not speak for the new one.
    _listening.CancelAll();
    return true;
}

Task<> Matchmaker::CreateTicketAndFindMatchInternal() {
    BroadcastState({CreatingTicket});
    MatchmakerLog("CreateTicketStarted");
    MatchmakerLog("Waiting for ActionList");
    // Both accesses are held until the answer is in, since the request carries what they hand over
    // and the answer has a piece for each.
    auto batch = co_await _services.Actions.WaitForActionListAccess();
    auto profile = co_await _services.ProfileChanges.WaitForProfileChangesAccess();

    const auto result =
        co_await _services.Api.ExecuteFunction(InitialCreateTicketRequest{Mode, batch.Request(), profile.Request()});
    if (result.IsError()) {
        MatchmakerErrorLog(result.ErrorString());
        BroadcastState({CreateTicketFailed});
    }
    // Reached on failure too: both accesses have to be released with an outcome before the run
    // ends.
    batch.ReleaseAndSetResults(result.Select(&InitialCreateTicketResult::InventoryActionResultPiece));
    profile.ReleaseAndSetResult(result.Select(&InitialCreateTicketResult::SaveProfileResultPiece));
    if (result.IsError()) co_return;

    if (const auto& ticket = result.Result->TicketResponse) {
        // The stream runs in `_listening`, not in `Tasks`, so `TryBeginRun` can cancel it alone.
        _listening.Start(FindMatch(ticket->TicketId));
    } else {
        BroadcastState({CreateTicketFailed});
    }
}

Task<> Matchmaker::FindMatch(std::string ticketId) {
    // This run's own step: a subscriber may have begun the next run by the time that the stream ends.
    MatchmakingStep step = None;
    const auto publish = [&](const MatchmakingState& state) {
        step = state.MatchmakingStep;
        BroadcastState(state);
    };
    publish({SearchingForMatch, ticketId});

    MatchListenerClient listener(_services.Http, _services.CommunicatorDomain, _services.Profile.EntityId, ticketId);
    // A full server may cut the stream to make room for others while the ticket still waits: the search goes on.
    listener.WatchAgainWhenCut(_services.Frames);
    // Declared after `listener`, and so destroyed before it. The handlers refer to locals of this
    // coroutine.
    Subscriptions lines;
    lines += listener.MatchFound.Subscribe([&](const std::string& ticket) {
        GameLog::Info("MatchFound: {}", ticket);
        publish({ServerIsDeploying, ticketId});
    });
    lines += listener.ServerDeployed.Subscribe([&](const std::string& ticket, const std::string& address) {
        GameLog::Info("MatchFound: {}", ticket);
        publish({ServerIsReady, ticketId, address});
    });
    // This step still counts as under way, so new searches stay refused while the player waits for
    // a seat.
    lines += listener.WaitingForSeat.Subscribe([&](const std::string& ticket) {
        GameLog::Info("The match server is full; {} waits for a seat", ticket);
        publish({SearchingForMatch, ticketId, {}, /*IsServerFull*/ true});
    });
    lines += listener.MatchmakingError.Subscribe([&](const std::string& message) {
        MatchmakerLog(message);
        publish({MatchFindFailed});
    });
    co_await listener.CheckTicket();

    // After `ServerDeployed` or `MatchmakingError`, `step` is final and nothing is added. A stream
    // that ends after `MatchFound` alone leaves it at `ServerIsDeploying`, which would block later
    // searches, so that becomes a failure.
    if (IsUnderWay(step)) {
        MatchmakerLog("The ticket stream ended before the server was ready");
        publish({MatchFindFailed});
    }
}

} // namespace vexa
