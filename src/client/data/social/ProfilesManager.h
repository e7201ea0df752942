#pragma once

#include "client/data/calls/LoadResult.h"
#include "core/Event.h"
#include "shared/player/PlayerProfileSnapshot.h"

#include <map>
#include <span>

namespace vexa {

class PlayFabClientAsyncAPI;

/// Other players' public profiles. Each is fetched once and then kept for as long as the game runs.
class ProfilesManager {
public:
    explicit ProfilesManager(PlayFabClientAsyncAPI& api) : _api(api) {}

    Event<const PlayerProfileSnapshot&> ProfileSnapshotAdded;

    /// Null until it has been fetched; from then on the pointer stays good.
    const PlayerProfileSnapshot* TryGetCachedSnapshot(const std::string& entityId) const;
    /// Those that have been fetched, in the order of the ids.
    std::vector<PlayerProfileSnapshot> CachedSnapshots(std::span<const std::string> entityIds) const;

    Task<LoadResult<PlayerProfileSnapshot>> GetPlayerProfileSnapshot(std::string entityId);
    /// Leaves out the players whom the backend does not know.
    Task<LoadResult<std::vector<PlayerProfileSnapshot>>> GetPlayerProfileSnapshots(std::vector<std::string> entityIds);

private:
    void Add(const PlayerProfileSnapshot& snapshot);

    PlayFabClientAsyncAPI& _api;
    std::map<std::string, PlayerProfileSnapshot> _profileSnapshotCache;
};

} // namespace vexa
