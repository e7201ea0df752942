#include "client/data/player/MatchHistoryManager.h"

#include "client/data/files/RecordCache.h"

namespace vexa {

void MatchHistoryManager::Initialize() {
    auto cached = LoadCachedRecord<MatchHistoryEntry>(_files, MatchHistoryPath);
    MatchHistory = cached ? std::move(cached->Record) : MatchHistoryEntry{};
}

void MatchHistoryManager::SaveMatchHistory() {
    SaveCachedEnvelope(_files, MatchHistoryPath, FlatSerialize(MatchHistory));
}

} // namespace vexa
