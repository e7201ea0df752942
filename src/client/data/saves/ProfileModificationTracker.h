#pragma once

#include "client/data/calls/LoadResult.h"
#include "core/AsyncLock.h"
#include "shared/functions/SavePieces.h"

namespace vexa {

struct Inventory;

/// Finds unsaved edits by comparing the profile with the last copy that the backend is known to have.
class ProfileModificationTracker {
public:
    /// The profile as it is now, and with it the profile lock. Dropping it leaves the edits unsaved.
    class Changes {
    public:
        const SaveProfileRequestPiece& Request() const { return _request; }
        bool HasChanges() const { return static_cast<const EditableProfile&>(_request) != _tracker._saved; }

        void ReleaseAndSetResult(const LoadResult<SaveProfileResultPiece>& result);

    private:
        friend ProfileModificationTracker;

        Changes(ProfileModificationTracker& tracker, AsyncLock::Guard guard);

        ProfileModificationTracker& _tracker;
        AsyncLock::Guard _guard;
        SaveProfileRequestPiece _request;
    };

    ProfileModificationTracker(const EditableProfile& profile, const Inventory& inventory)
        : _profile(profile), _inventory(inventory) {}

    /// Takes the profile, which has just been loaded, as saved.
    void InitializeData() { _saved = _profile; }

    /// Whoever needs the inventory lock too takes that one first.
    Task<Changes> WaitForProfileChangesAccess();

private:
    const EditableProfile& _profile;
    const Inventory& _inventory;
    AsyncLock _lock;
    EditableProfile _saved;
};

} // namespace vexa
