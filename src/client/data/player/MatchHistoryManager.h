#pragma once

#include "core/Mailbox.h"
#include "shared/records/MatchReplayEntry.h"

#include <string_view>
#include <thread>

namespace vexa {

class FileSaveManager;

/// The replays of the last networked matches, which are kept on this device only.
class MatchHistoryManager {
public:
    static constexpr std::string_view MatchHistoryPath = "matches2";

    MatchHistoryManager(FileSaveManager& files, Mailbox mainThread)
        : _files(files), _mainThread(std::move(mainThread)) {}

    MatchHistoryEntry MatchHistory;

    /// Restores the history. Without a readable file it starts empty; a replay that this version cannot read is
    /// logged and left out, so the next save keeps only the others.
    void Initialize();
    /// Compressing a full history takes several frames, so a copy is saved on another thread; the game waits for it
    /// before it closes. A failure is logged, and leaves the old file as it was.
    void SaveMatchHistory();

private:
    FileSaveManager& _files;
    Mailbox _mainThread;
    std::jthread _saving;
};

} // namespace vexa
