#include "client/data/saves/ProfileModificationTracker.h"

#include "shared/economy/Inventory.h"

namespace vexa {

ProfileModificationTracker::Changes::Changes(ProfileModificationTracker& tracker, AsyncLock::Guard guard)
    : _tracker(tracker), _guard(std::move(guard)), _request{tracker._profile} {
    _request.EntityItemInstancesForTeam =
        SelectTeamMemberEntityItems(tracker._inventory.EntityItemInstances, _request.Teams.at(_request.TeamIndex));
}

void ProfileModificationTracker::Changes::ReleaseAndSetResult(const LoadResult<SaveProfileResultPiece>& result) {
    if (result.IsSuccess()) {
        _tracker._saved = *result.Result;
        // Older services leave out what they do not keep; asking them again would change nothing.
        if (!_tracker._saved.TutorialFinished) _tracker._saved.TutorialFinished = _request.TutorialFinished;
        if (!_tracker._saved.ToldMatchesEndedForNothing)
            _tracker._saved.ToldMatchesEndedForNothing = _request.ToldMatchesEndedForNothing;
    }
    _guard.reset();
}

Task<ProfileModificationTracker::Changes> ProfileModificationTracker::WaitForProfileChangesAccess() {
    co_return Changes(*this, co_await _lock.Acquire());
}

} // namespace vexa
