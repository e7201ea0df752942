/*
 * Answers profile requests from a cache in memory and asks the backend only for what is missing.
 * Both fetching methods pass new snapshots through Add, which stores each one before it tells the
 * listeners. A failed fetch adds nothing, so a later call asks again.
 */
#include "client/data/social/ProfilesManager.h"

#include "client/data/calls/PlayFabClientAsyncAPI.h"
#include "core/GameLog.h"
#include "shared/functions/FriendFunctions.h"

namespace vexa {

const PlayerProfileSnapshot* ProfilesManager::TryGetCachedSnapshot(const std::string& entityId) const {
    const auto found = _profileSnapshotCache.find(entityId);
    return found == _profileSnapshotCache.end() ? nullptr : &found->second;
}

std::vector<PlayerProfileSnapshot> ProfilesManager::CachedSnapshots(std::span<const std::string> entityIds) const {
    std::vector<PlayerProfileSnapshot> snapshots;
    for (const std::string& id : entityIds) {
        if (const auto* snapshot = TryGetCachedSnapshot(id)) snapshots.push_back(*snapshot);
    }
    return snapshots;
}

Task<LoadResult<PlayerProfileSnapshot>> ProfilesManager::GetPlayerProfileSnapshot(std::string entityId) {
    if (const auto* cached = TryGetCachedSnapshot(entityId)) co_return *cached;

    const auto fetched = co_await _api.ExecuteFunction(GetProfileSnapshotsRequest{{entityId}});
    if (fetched.IsError()) co_return fetched;

    const auto& snapshots = fetched.Result->Snapshots;
    // Two or more snapshots are logged, but the first is still used. Only an empty answer becomes
    // an error.
    if (snapshots.size() != 1) GameLog::Error("Snapshot count is not 1");
    if (snapshots.empty()) co_return DorvoError::GetTargetPlayerProfileError;

    Add(snapshots.front());
    co_return snapshots.front();
}

Task<LoadResult<std::vector<PlayerProfileSnapshot>>>
ProfilesManager::GetPlayerProfileSnapshots(std::vector<std::string> entityIds) {
    GetProfileSnapshotsRequest missing{entityIds};
    std::erase_if(missing.EntityIds, [this](const std::string& id) { return _profileSnapshotCache.contains(id); });

    if (!missing.EntityIds.empty()) {
        const auto fetched = co_await _api.ExecuteFunction(missing);
        if (fetched.IsError()) co_return fetched;
        for (const PlayerProfileSnapshot& snapshot : fetched.Result->Snapshots) Add(snapshot);
    }
    // Reading back from the cache restores the caller's order. For ids A, B and C with B cached, A
    // and C are requested; if only C comes back, the result is B, C.
    co_return CachedSnapshots(entityIds);
}

void ProfilesManager::Add(const PlayerProfileSnapshot& snapshot) {
    // No entry is ever erased, and an existing one is assigned in place, which keeps the pointers
    // from TryGetCachedSnapshot valid.
    _profileSnapshotCache.insert_or_assign(snapshot.EntityId, snapshot);
    ProfileSnapshotAdded.Raise(snapshot);
}

} // namespace vexa
