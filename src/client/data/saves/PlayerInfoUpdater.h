#pragma once

#include "core/Task.h"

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

    /// Calls nobody when nothing has changed. What fails to save goes with the next save.
    Task<> UpdateProfileAndInventoryIfNeeded();

private:
    PlayFabClientAsyncAPI& _api;
    InventoryActionManager& _actions;
    ProfileModificationTracker& _profileChanges;
};

} // namespace vexa
