/*
 * Loads the replays from their file, and writes a copy of them back on a worker thread, one save
 * at a time.
 */
#include "client/data/player/MatchHistoryManager.h"

#include "client/data/files/RecordCache.h"

namespace vexa {

void MatchHistoryManager::Initialize() {
    MatchHistory = {};
    try {
        if (!_files.FileExists(MatchHistoryPath)) return;
        MatchHistory = DeserializeMatchHistory(_files.LoadString(MatchHistoryPath), [](size_t index, const auto& why) {
            GameLog::Error("Leaving out replay {} of the match history, which this version cannot read: {}", index + 1,
                           why.what());
        });
    } catch (const std::runtime_error& error) {
        GameLog::Warning("Ignoring the unreadable file {}: {}", MatchHistoryPath, error.what());
    }
}

void MatchHistoryManager::SaveMatchHistory() {
    // The new thread starts before the assignment to `_saving` would join the old one, so without
    // this join two saves could write the same file at once.
    if (_saving.joinable()) _saving.join();

    _saving = std::jthread([this, history = MatchHistory] {
        // Errors are posted to the main thread and logged there; the text is copied because `line`
        // is only a view.
        const ScopedLogSinks forwarded({.Error = [this](std::string_view line) {
            _mainThread.Post([text = std::string(line)] { GameLog::Error("{}", text); });
        }});
        SaveCachedEnvelope(_files, MatchHistoryPath, FlatSerialize(history));
    });
}

} // namespace vexa
