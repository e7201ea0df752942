#pragma once

#include "client/data/calls/LoadResult.h"
#include "core/Task.h"

#include <string>

namespace vexa {

class InventoryActionManager;
class PlayFabClientAsyncAPI;
class ProfileModificationTracker;

/// Saves the queued actions and the profile's edits together, for when the player leaves the game.
class PlayerInfoUpdater {
public:
    PlayerInfoUpdater(PlayFabClientAsyncAPI& api, InventoryActionManager& actions,
                      ProfileModificationTracker& profileChanges)
        : _api(api), _actions(actions), _profileChanges(profileChanges) {}

    /// Calls nobody when nothing has changed. What fails to save goes with the next save, or after the next start.
    Task<> UpdateProfileAndInventoryIfNeeded();

    /// Sends what an earlier run kept for this player and could not send: its actions, then its profile's edits. Call
    /// it after the login and before the player's data are loaded, which then show it. A failure keeps the rest for
    /// the next try.
    Task<LoadResult<>> SendWhatWasKept(const std::string& entityId);

private:
    PlayFabClientAsyncAPI& _api;
    InventoryActionManager& _actions;
    ProfileModificationTracker& _profileChanges;
};

} // namespace vexa
