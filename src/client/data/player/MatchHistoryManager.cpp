#include "client/data/player/MatchHistoryManager.h"

#include "client/data/files/RecordCache.h"

namespace vexa {

void MatchHistoryManager::Initialize() {
    auto cached = LoadCachedRecord<MatchHistoryEntry>(_files, MatchHistoryPath);
    MatchHistory = cached ? std::move(cached->Record) : MatchHistoryEntry{};
}

void MatchHistoryManager::SaveMatchHistory() {
    if (_saving.joinable()) _saving.join();

    _saving = std::jthread([this, history = MatchHistory] {
        const ScopedLogSinks forwarded({.Error = [this](std::string_view line) {
            _mainThread.Post([text = std::string(line)] { GameLog::Error("{}", text); });
        }});
        SaveCachedEnvelope(_files, MatchHistoryPath, FlatSerialize(history));
    });
}

} // namespace vexa
