/*
 * Takes a snapshot of the live profile under a lock, and settles that snapshot once the backend
 * has answered. WaitForProfileChangesAccess hands it out, and the caller passes the answer to
 * ReleaseAndSetResult. A success becomes the new saved copy, while a failure writes the edits to a
 * file that TakeKeptEdits can read in a later run.
 */
#include "client/data/saves/ProfileModificationTracker.h"

#include "client/data/saves/KeptRequest.h"
#include "core/GameLog.h"
#include "shared/economy/Inventory.h"
#include "shared/functions/DataFunctions.h"
#include "shared/functions/FunctionJson.h"

namespace vexa {

ProfileModificationTracker::Changes::Changes(ProfileModificationTracker& tracker, AsyncLock::Guard guard)
    : _tracker(tracker), _guard(std::move(guard)), _request{tracker._profile} {
    // Teams.at throws when TeamIndex is out of range, so the index must name an existing team.
    _request.EntityItemInstancesForTeam =
        SelectTeamMemberEntityItems(tracker._inventory.EntityItemInstances, _request.Teams.at(_request.TeamIndex));
}

void ProfileModificationTracker::Changes::ReleaseAndSetResult(const LoadResult<SaveProfileResultPiece>& result) {
    if (result.IsSuccess()) {
        _tracker._saved = *result.Result;
        // Older services leave out what they do not keep; asking them again would change nothing.
        if (!_tracker._saved.TutorialFinished) _tracker._saved.TutorialFinished = _request.TutorialFinished;
        // Without the sent value, the next HasChanges would find a difference that no save can
        // remove.
        if (!_tracker._saved.ToldMatchesEndedForNothing)
            _tracker._saved.ToldMatchesEndedForNothing = _request.ToldMatchesEndedForNothing;
        _tracker.ForgetKeptEdits();
    } else if (HasChanges()) {
        _tracker.Keep(_request);
    }
    // Released last, so the next holder compares with the updated _saved.
    _guard.reset();
}

std::optional<SaveProfileRequestPiece> ProfileModificationTracker::TakeKeptEdits(const std::string& entityId) {
    // Set even when nothing was kept, because Keep and ForgetKeptEdits do nothing while it is
    // empty.
    _entityId = entityId;
    const auto kept = KeptRequest::Read(_files, UnsavedProfilePath, entityId);
    if (!kept) return std::nullopt;
    try {
        return FromJson<SaveDataRequest>(*kept).SaveProfileRequestPiece;
    } catch (const RecordError& error) {
        GameLog::Warning("Dropping the unreadable unsaved profile: {}", error.what());
        return std::nullopt;
    }
}

void ProfileModificationTracker::ForgetKeptEdits() const {
    if (!_entityId.empty()) KeptRequest::Write(_files, UnsavedProfilePath, _entityId, "");
}

void ProfileModificationTracker::Keep(const SaveProfileRequestPiece& request) const {
    if (!_entityId.empty())
        KeptRequest::Write(_files, UnsavedProfilePath, _entityId, ToJson(SaveDataRequest{{}, request}));
}

Task<ProfileModificationTracker::Changes> ProfileModificationTracker::WaitForProfileChangesAccess() {
    // The lock is acquired before Changes copies the profile, so the snapshot includes edits made
    // during the wait.
    co_return Changes(*this, co_await _lock.Acquire());
}

} // namespace vexa
