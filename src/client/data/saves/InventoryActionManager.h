#pragma once

#include "client/data/saves/InventoryActionState.h"
#include "core/AsyncLock.h"
#include "core/Event.h"
#include "shared/functions/SavePieces.h"

namespace vexa {

class FileSaveManager;
class PlayFabClientAsyncAPI;
class TaskScope;

/// The queue of economy actions that the backend has not confirmed yet. It is kept on this device too, so that what a
/// run of the game could not send goes with the next one.
class InventoryActionManager {
public:
    /// So many waiting actions are sent without waiting for a save or a ticket.
    static constexpr size_t ActionCountThreshold = 30;

    /// The oldest unconfirmed actions, as many as one call takes, and with them the inventory lock. Dropping it leaves
    /// the actions for the next sender.
    class Batch {
    public:
        const InventoryActionRequestPiece& Request() const { return _request; }
        bool HasChanges() const { return !_request.InventoryActions.empty(); }

        /// Answers the crushes and gives up the lock. After a failure, the actions go again with the next batch.
        void ReleaseAndSetResults(const LoadResult<InventoryActionResultPiece>& result);

    private:
        friend InventoryActionManager;

        Batch(InventoryActionManager& queue, AsyncLock::Guard guard);

        InventoryActionManager& _queue;
        AsyncLock::Guard _guard;
        InventoryActionRequestPiece _request;
    };

    /// The file that keeps the unconfirmed actions of the player who has signed in.
    static constexpr std::string_view UnsentActionsPath = "unsentActions";

    /// Flushes run in `tasks`, which must be cancelled before the queue dies.
    InventoryActionManager(PlayFabClientAsyncAPI& api, TaskScope& tasks, FileSaveManager& files);

    /// Sends what an earlier run kept for this player, under that run's id and numbers, so that the backend applies
    /// nothing twice; from then on the queue keeps its own. Call it after the login, before the player's data are
    /// loaded, which then show it. A failure leaves the kept actions for the next try.
    Task<LoadResult<>> SendKeptActions(const std::string& entityId);

    /// Numbers the action after the one before; the numbers and the run id tell the backend what it has done already.
    void AddActionState(const InventoryActionState& state);
    /// Somebody waits for its contents, so it is sent at once.
    void AddActionState(const CrushInventoryActionState& state);

    /// Whoever needs the profile lock too takes this one first. A queue longer than one call takes goes first in calls
    /// of its own, oldest first, so that the caller's call carries the newest; if one of those fails, the caller's
    /// carries the oldest again and the rest wait.
    Task<Batch> WaitForActionListAccess();

    /// Drawn at the start, so that no other run of the game shares it.
    const std::string& RunId() const { return _runId; }

    /// The contents of a crush that was first answered with a failure and has now gone through. Nobody waits for them
    /// any more, but they are paid for.
    Event<std::span<const Content>> LateCrushOpened;

private:
    struct QueuedAction {
        InventoryAction Action;
        int32_t Number;
        std::optional<CrushInventoryActionState> Crush{};
    };

    /// Writes down every unconfirmed action, for the next run in case this one cannot send them.
    void Keep() const;

    Task<> InternalFlush();
    /// The oldest unconfirmed actions that one call takes.
    InventoryActionRequestPiece NextRequest() const;
    void FailBatch(const LoadResult<>& failure);
    /// Takes the first `count` actions off the queue.
    void ConfirmBatch(const InventoryActionResultPiece& result, size_t count);

    PlayFabClientAsyncAPI& _api;
    TaskScope& _tasks;
    FileSaveManager& _files;
    /// Empty until the kept actions have gone: nothing is kept for nobody.
    std::string _entityId;
    AsyncLock _lock;
    std::string _runId;
    int32_t _nextActionNumber = 1;
    /// Not taken into a batch yet.
    std::vector<QueuedAction> _locallyProcessedActionStates;
    /// Being sent, or sent in vain. Their numbers follow one another.
    std::vector<QueuedAction> _processingActionStates;
};

} // namespace vexa
