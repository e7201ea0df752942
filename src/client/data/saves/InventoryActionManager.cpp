#include "client/data/saves/InventoryActionManager.h"

#include "client/data/calls/PlayFabClientAsyncAPI.h"
#include "core/GameLog.h"
#include "core/TaskScope.h"
#include "shared/TryGetAt.h"
#include "shared/functions/DataFunctions.h"

namespace vexa {

InventoryActionManager::Batch::Batch(InventoryActionManager& queue, AsyncLock::Guard guard)
    : _queue(queue), _guard(std::move(guard)) {
    for (const QueuedAction& queued : queue._processingActionStates) _request.InventoryActions.push_back(queued.Action);
}

void InventoryActionManager::Batch::ReleaseAndSetResults(const LoadResult<InventoryActionResultPiece>& result) {
    if (result.IsError()) {
        _queue.FailBatch(result);
    } else {
        _queue.ConfirmBatch(*result.Result);
    }
    _guard.reset();
}

void InventoryActionManager::AddActionState(const InventoryActionState& state) {
    _locallyProcessedActionStates.push_back({state.InventoryAction});
    if (_locallyProcessedActionStates.size() >= ActionCountThreshold) _tasks.Start(InternalFlush());
}

void InventoryActionManager::AddActionState(const CrushInventoryActionState& state) {
    _locallyProcessedActionStates.push_back({state.InventoryAction, state.CrushResultTask});
    _tasks.Start(InternalFlush());
}

Task<InventoryActionManager::Batch> InventoryActionManager::WaitForActionListAccess() {
    auto guard = co_await _lock.Acquire();
    std::ranges::move(_locallyProcessedActionStates, std::back_inserter(_processingActionStates));
    _locallyProcessedActionStates.clear();
    co_return Batch(*this, std::move(guard));
}

Task<> InventoryActionManager::InternalFlush() {
    auto batch = co_await WaitForActionListAccess();
    // The sender before us may have taken our actions along.
    if (!batch.HasChanges()) co_return;

    const auto result = co_await _api.ExecuteFunction(RunInventoryActionsRequest{batch.Request()});
    batch.ReleaseAndSetResults(result.Select(&RunInventoryActionsResult::InventoryActionResultPiece));
}

void InventoryActionManager::FailBatch(const LoadResult<>& failure) {
    for (const QueuedAction& queued : _processingActionStates) {
        if (queued.Crush) queued.Crush->TrySet(failure);
    }
}

void InventoryActionManager::ConfirmBatch(const InventoryActionResultPiece& result) {
    for (const auto& [index, contents] : result.MarbleCrushResultPointers) {
        const QueuedAction* queued = TryGetAt(_processingActionStates, index);
        if (!queued || !queued->Crush) {
            GameLog::Error("MarbleResultPointer is not pointing to a CrushInventoryActionState");
            continue;
        }
        // Taken out, so that a second pointer to the same crush cannot pay twice.
        const auto crush = *std::exchange(_processingActionStates[index].Crush, std::nullopt);
        if (!crush.TrySet(contents)) LateCrushOpened.Raise(contents);
    }

    // Whichever crushes are left got no answer, and never will.
    FailBatch(DorvoError::FunctionResultContentIsNull);
    _processingActionStates.clear();
}

} // namespace vexa
