#pragma once

#include "client/data/files/FileSaveManager.h"
#include "core/GameLog.h"
#include "shared/envelope/Envelope.h"

// Records that are kept in local files. The game can go on without any of them, so a failure is only logged.

namespace vexa {

template <class Root>
struct CachedRecord {
    FileSaveManager::Timestamp WriteTime;
    Root Record;
};

/// Nothing for a file that is missing or cannot be read.
template <class Root>
std::optional<CachedRecord<Root>> LoadCachedRecord(const FileSaveManager& files, std::string_view name) {
    try {
        if (const auto writeTime = files.TryGetTimestampUtc(name)) {
            return CachedRecord<Root>{*writeTime, Deserialize<Root>(files.LoadString(name))};
        }
    } catch (const std::runtime_error& error) {
        GameLog::Warning("Ignoring the unreadable file {}: {}", name, error.what());
    }
    return std::nullopt;
}

inline void SaveCachedEnvelope(FileSaveManager& files, std::string_view name, std::string_view envelope) {
    try {
        files.SaveString(name, envelope);
    } catch (const std::runtime_error& error) {
        GameLog::Error("Cannot write the file {}: {}", name, error.what());
    }
}

} // namespace vexa
