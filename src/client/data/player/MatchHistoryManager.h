#pragma once

#include "shared/records/MatchReplayEntry.h"

#include <string_view>

namespace vexa {

class FileSaveManager;

/// The replays of the last networked matches, which are kept on this device only.
class MatchHistoryManager {
public:
    static constexpr std::string_view MatchHistoryPath = "matches2";

    explicit MatchHistoryManager(FileSaveManager& files) : _files(files) {}

    MatchHistoryEntry MatchHistory;

    /// Restores the history. Without a readable file it starts empty.
    void Initialize();
    /// A failure is logged, and leaves the old file as it was.
    void SaveMatchHistory();

private:
    FileSaveManager& _files;
};

} // namespace vexa
