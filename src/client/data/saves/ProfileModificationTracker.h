#pragma once

#include "client/data/calls/LoadResult.h"
#include "core/AsyncLock.h"
#include "shared/functions/SavePieces.h"

namespace vexa {

class FileSaveManager;
struct Inventory;

/// Finds unsaved edits by comparing the profile with the last copy that the backend is known to have. Edits that a
/// save failed to carry are kept on the device too, for the next start.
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

    /// The file that keeps the edits of the player who has signed in, as the last save that failed carried them.
    static constexpr std::string_view UnsavedProfilePath = "unsavedProfile";

    ProfileModificationTracker(const EditableProfile& profile, const Inventory& inventory, FileSaveManager& files)
        : _profile(profile), _inventory(inventory), _files(files) {}

    /// What an earlier run kept for this player; from then on the tracker keeps this run's.
    std::optional<SaveProfileRequestPiece> TakeKeptEdits(const std::string& entityId);
    /// They have reached the backend.
    void ForgetKeptEdits() const;

    /// Takes the profile, which has just been loaded, as saved.
    void InitializeData() { _saved = _profile; }

    /// Whoever needs the inventory lock too takes that one first.
    Task<Changes> WaitForProfileChangesAccess();

private:
    void Keep(const SaveProfileRequestPiece& request) const;

    const EditableProfile& _profile;
    const Inventory& _inventory;
    FileSaveManager& _files;
    /// Empty until the kept edits have been taken: nothing is kept for nobody.
    std::string _entityId;
    AsyncLock _lock;
    EditableProfile _saved;
};

} // namespace vexa
