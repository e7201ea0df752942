/*
 * Saves queued inventory actions and profile edits together in one call, and at the start sends
 * what an earlier run kept. A save takes the action queue's lock, then the profile's, and holds
 * both until the answer is in. Both parts get their share of the same result, so one failure
 * reaches both.
 */
#include "client/data/saves/PlayerInfoUpdater.h"

#include "client/data/calls/PlayFabClientAsyncAPI.h"
#include "client/data/saves/InventoryActionManager.h"
#include "client/data/saves/ProfileModificationTracker.h"
#include "core/GameLog.h"
#include "shared/functions/DataFunctions.h"

namespace vexa {

Task<> PlayerInfoUpdater::UpdateProfileAndInventoryIfNeeded() {
    if (!_api.IsEntityLoggedIn()) co_return;

    GameLog::Info("Focus was lost");
    GameLog::Info("Waiting for InventoryAccess");
    auto batch = co_await _actions.WaitForActionListAccess();
    GameLog::Info("Successfully got InventoryAccess. Waiting for ProfileAccess");
    auto profile = co_await _profileChanges.WaitForProfileChangesAccess();

    // Both requests are fixed by now, since each lock's holder carries its own copy or view of
    // what to send.
    if (!batch.HasChanges() && !profile.HasChanges()) {
        GameLog::Info("Local state has no changes. Releasing semaphores");
        // Like every sender, it lets go of the inventory first.
        batch.ReleaseAndSetResults(InventoryActionResultPiece::Empty());
        // Nothing was sent, so the request itself serves as the answer and the release takes the
        // path of a success.
        profile.ReleaseAndSetResult(SaveProfileResultPiece::CopyFromRequest(profile.Request()));
        co_return;
    }

    GameLog::Info("Local state has changes. InventoryChanges: {0} ProfileChanges: {1}", batch.HasChanges(),
                  profile.HasChanges());
    // An empty half travels along too: edits alone still go with a request of no actions.
    const auto result = co_await _api.ExecuteFunction(SaveDataRequest{batch.Request(), profile.Request()});
    GameLog::Info("{}",
                  result.IsError() ? "Failed to save data" : "Successfully ran inventory actions and profile changes");

    batch.ReleaseAndSetResults(result.Select(&SaveDataResult::InventoryActionResultPiece));
    profile.ReleaseAndSetResult(result.Select(&SaveDataResult::SaveProfileResultPiece));
    if (result.IsSuccess()) GameLog::Info("Saving complete");
}

Task<LoadResult<>> PlayerInfoUpdater::SendWhatWasKept(const std::string& entityId) {
    // A failure ends here, before the kept edits are touched, so they never go ahead of unsent
    // actions.
    if (const auto actions = co_await _actions.SendKeptActions(entityId); actions.IsError()) co_return actions;

    // The actions go first, since the edits may use a card, skin or picture that one of them brings.
    const std::optional<SaveProfileRequestPiece> edits = _profileChanges.TakeKeptEdits(entityId);
    // Having no kept edits counts as success, and no call is made.
    if (!edits) co_return LoadResult<>::SuccessResult();
    const auto saved = co_await _api.ExecuteFunction(SaveDataRequest{{}, *edits});
    if (saved.IsError()) co_return saved;

    GameLog::Info("Saved the profile's edits that an earlier run had kept");
    // Reached only after a successful save; a failed one returns above without forgetting the
    // edits.
    _profileChanges.ForgetKeptEdits();
    co_return LoadResult<>::SuccessResult();
}

} // namespace vexa
