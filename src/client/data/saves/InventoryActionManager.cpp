/*
 * Queues numbered economy actions, sends them in order and drops them once a call succeeds. New
 * actions wait in one list; a sender that holds the lock moves them behind those already being
 * sent and takes a batch from the front. A success removes the batch and answers its crushes,
 * while a failure answers the crushes but leaves the actions queued. Each change to the set of
 * unconfirmed actions is written to the device, and `SendKeptActions` sends what an earlier run
 * left there.
 */
#include "client/data/saves/InventoryActionManager.h"

#include "client/data/calls/PlayFabClientAsyncAPI.h"
#include "client/data/saves/KeptRequest.h"
#include "core/GameLog.h"
#include "core/TaskScope.h"
#include "platform/storage/Secrets.h"
#include "shared/TryGetAt.h"
#include "shared/functions/DataFunctions.h"

#include <limits>

namespace vexa {
namespace {

/// 32 hexadecimal digits.
constexpr size_t RunIdBytes = 16;

/// The kept actions of `entityId`, oldest first, with their run's id and numbers.
InventoryActionRequestPiece ReadKept(const FileSaveManager& files, const std::string& entityId) {
    const auto kept = KeptRequest::Read(files, InventoryActionManager::UnsentActionsPath, entityId);
    if (!kept) return {};
    try {
        InventoryActionRequestPiece piece = FromJson<RunInventoryActionsRequest>(*kept).InventoryActionRequestPiece;
        // A run numbers its actions from 1, one after another, and each number must fit in a call.
        const auto fits = [&](int32_t first) {
            // The last number, first + size - 1, must not pass the int32 maximum, so a run
            // starting at 2147483647 may hold one action. Testing `first >= 1` before the
            // subtraction keeps that from overflowing, and the 1 is added as size_t for the same
            // reason.
            return first >= 1 &&
                   piece.InventoryActions.size() <= size_t(std::numeric_limits<int32_t>::max() - first) + 1;
        };
        if (piece.RunId && piece.FirstActionNumber && fits(*piece.FirstActionNumber)) return piece;
        GameLog::Warning("Dropping the unsent actions, whose run or numbers are damaged");
    } catch (const RecordError& error) {
        GameLog::Warning("Dropping the unreadable unsent actions: {}", error.what());
    }
    return {};
}

void WriteKept(FileSaveManager& files, const std::string& entityId, const InventoryActionRequestPiece& piece) {
    // An empty text makes `KeptRequest` forget the file's content, so a drained queue leaves
    // nothing to resend.
    KeptRequest::Write(files, InventoryActionManager::UnsentActionsPath, entityId,
                       piece.InventoryActions.empty() ? "" : ToJson(RunInventoryActionsRequest{piece}));
}

} // namespace

InventoryActionManager::Batch::Batch(InventoryActionManager& queue, AsyncLock::Guard guard)
    : _queue(queue), _guard(std::move(guard)), _request(queue.NextRequest()) {}

void InventoryActionManager::Batch::ReleaseAndSetResults(const LoadResult<InventoryActionResultPiece>& result) {
    if (result.IsError()) {
        _queue.FailBatch(result);
    } else {
        // The request is still the front of the queue here: the lock keeps other senders out, and
        // actions added meanwhile go to the other list. An empty request confirms 0 actions.
        _queue.ConfirmBatch(*result.Result, _request.InventoryActions.size());
        // What a failed call before left behind goes now, behind what has just gone.
        if (!_queue._processingActionStates.empty()) _queue._tasks.Start(_queue.InternalFlush());
    }
    // The flush started above needs this lock, so it can take its batch only from here on, when
    // the confirmed actions are gone.
    _guard.reset();
}

InventoryActionManager::InventoryActionManager(PlayFabClientAsyncAPI& api, TaskScope& tasks, FileSaveManager& files)
    : _api(api), _tasks(tasks), _files(files), _runId(SecureRandomHex(RunIdBytes)) {}

Task<LoadResult<>> InventoryActionManager::SendKeptActions(const std::string& entityId) {
    InventoryActionRequestPiece kept = ReadKept(_files, entityId);
    // Sends the kept actions in slices. If a call took 50, then 120 actions numbered from 1 would
    // go as 1 to 50, 51 to 100 and 101 to 120. The file shrinks after each success, so a failure
    // midway leaves just the unsent rest.
    while (!kept.InventoryActions.empty()) {
        const size_t count = std::min(kept.InventoryActions.size(), InventoryActionRequestPiece::MaxActions);
        InventoryActionRequestPiece call{
            {kept.InventoryActions.begin(), kept.InventoryActions.begin() + count}, kept.RunId, kept.FirstActionNumber};
        const auto result = co_await _api.ExecuteFunction(RunInventoryActionsRequest{std::move(call)});
        if (result.IsError()) co_return result;

        GameLog::Info("Sent {} actions that an earlier run had kept", count);
        kept.InventoryActions.erase(kept.InventoryActions.begin(), kept.InventoryActions.begin() + count);
        // Skipped after the last slice, whose final number may be the int32 maximum; adding the
        // count would then overflow.
        if (!kept.InventoryActions.empty())
            kept.FirstActionNumber = *kept.FirstActionNumber + static_cast<int32_t>(count);
        WriteKept(_files, entityId, kept);
    }
    // Set only once the file is drained. Until then `Keep` writes nothing, so it cannot overwrite
    // what the earlier run left.
    _entityId = entityId;
    co_return LoadResult<>::SuccessResult();
}

void InventoryActionManager::AddActionState(const InventoryActionState& state) {
    _locallyProcessedActionStates.push_back({state.InventoryAction, _nextActionNumber++});
    // Written down before any sending starts, so that the action is on the device even if the game
    // ends during the call.
    Keep();
    if (_locallyProcessedActionStates.size() >= ActionCountThreshold) _tasks.Start(InternalFlush());
}

void InventoryActionManager::AddActionState(const CrushInventoryActionState& state) {
    // The queue holds a copy of the state, which shares its result with the caller's copy.
    _locallyProcessedActionStates.push_back({state.InventoryAction, _nextActionNumber++, state});
    Keep();
    _tasks.Start(InternalFlush());
}

void InventoryActionManager::Keep() const {
    if (_entityId.empty()) return;

    // The numbers of the two lists follow one another, the ones being sent first.
    InventoryActionRequestPiece piece;
    for (const auto* list : {&_processingActionStates, &_locallyProcessedActionStates}) {
        for (const QueuedAction& queued : *list) piece.InventoryActions.push_back(queued.Action);
    }
    if (!piece.InventoryActions.empty()) {
        piece.RunId = _runId;
        // The oldest action sets the first number: with 4 and 5 being sent and 6 waiting, the
        // piece holds three actions and starts at 4.
        piece.FirstActionNumber =
            (_processingActionStates.empty() ? _locallyProcessedActionStates : _processingActionStates).front().Number;
    }
    WriteKept(_files, _entityId, piece);
}

Task<InventoryActionManager::Batch> InventoryActionManager::WaitForActionListAccess() {
    auto guard = co_await _lock.Acquire();
    // Appending behind what an earlier failure left keeps the numbers in sequence: 4 and 5
    // followed by 6 and 7. Actions added during the calls below stay in the other list for a later
    // batch.
    std::ranges::move(_locallyProcessedActionStates, std::back_inserter(_processingActionStates));
    _locallyProcessedActionStates.clear();

    // Stops at one call's worth and leaves that to the caller. If a call took 50, a queue of 120
    // would need two calls here and leave 20, while a queue of exactly 50 would need none.
    while (_processingActionStates.size() > InventoryActionRequestPiece::MaxActions) {
        const auto result = co_await _api.ExecuteFunction(RunInventoryActionsRequest{NextRequest()});
        if (result.IsError()) {
            FailBatch(result);
            break;
        }
        ConfirmBatch(result.Result->InventoryActionResultPiece, InventoryActionRequestPiece::MaxActions);
    }
    co_return Batch(*this, std::move(guard));
}

Task<> InventoryActionManager::InternalFlush() {
    auto batch = co_await WaitForActionListAccess();
    // The sender before us may have taken our actions along.
    if (!batch.HasChanges()) co_return;

    const auto result = co_await _api.ExecuteFunction(RunInventoryActionsRequest{batch.Request()});
    batch.ReleaseAndSetResults(result.Select(&RunInventoryActionsResult::InventoryActionResultPiece));
}

InventoryActionRequestPiece InventoryActionManager::NextRequest() const {
    InventoryActionRequestPiece request;
    if (_processingActionStates.empty()) return request;

    // One first number is enough for the whole request, as the queued numbers follow one another.
    const size_t count = std::min(_processingActionStates.size(), InventoryActionRequestPiece::MaxActions);
    for (const QueuedAction& queued : std::span(_processingActionStates).first(count)) {
        request.InventoryActions.push_back(queued.Action);
    }
    request.RunId = _runId;
    request.FirstActionNumber = _processingActionStates.front().Number;
    return request;
}

void InventoryActionManager::FailBatch(const LoadResult<>& failure) {
    // Covers the whole list being sent, beyond the failed call's own actions, so that no crush
    // further back keeps its waiter hanging.
    for (const QueuedAction& queued : _processingActionStates) {
        if (!queued.Crush) continue;
        // Set before the result, so that whoever wakes on the failure can already see that the
        // action will go again.
        queued.Crush->StaysQueued.TrySet();
        queued.Crush->CrushResultTask.TrySet(failure);
    }
}

void InventoryActionManager::ConfirmBatch(const InventoryActionResultPiece& result, size_t count) {
    const auto confirmed = std::span(_processingActionStates).first(count);
    // The index counts from the front of this batch, 0 being its oldest action.
    for (const auto& [index, contents] : result.MarbleCrushResultPointers) {
        QueuedAction* queued = TryGetAt(confirmed, index);
        if (!queued || !queued->Crush) {
            GameLog::Error("MarbleResultPointer is not pointing to a CrushInventoryActionState");
            continue;
        }
        // Taken out, so that a second pointer to the same crush cannot pay twice.
        const auto crush = *std::exchange(queued->Crush, std::nullopt);
        // The result is already set if an earlier batch failed with this crush, so the contents go
        // out through the event instead.
        if (!crush.CrushResultTask.TrySet(contents)) LateCrushOpened.Raise(contents);
    }

    // Whichever crushes are left got no answer, and never will.
    for (const QueuedAction& queued : confirmed) {
        if (queued.Crush) queued.Crush->CrushResultTask.TrySet(DorvoError::FunctionResultContentIsNull);
    }
    // Erasing comes last because `confirmed` views these elements. `Keep` then rewrites the file,
    // or the next start would send the confirmed actions again.
    _processingActionStates.erase(_processingActionStates.begin(), _processingActionStates.begin() + count);
    Keep();
}

} // namespace vexa
