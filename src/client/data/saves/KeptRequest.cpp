/*
 * Stores one request per file name as JSON beside its player's id, and hands it back only to that
 * player. The request stays an opaque string, so its own format does not matter here. Exceptions
 * derived from `std::exception` end in the log.
 */
#include "client/data/saves/KeptRequest.h"

#include "client/data/files/FileSaveManager.h"
#include "core/GameLog.h"

#include <nlohmann/json.hpp>

namespace vexa {
namespace {

struct Kept {
    std::string EntityId;
    std::string Request;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Kept, EntityId, Request)

constexpr int Compact = -1;
constexpr bool EscapeAllButAscii = true;

} // namespace

void KeptRequest::Write(FileSaveManager& files, std::string_view name, const std::string& entityId,
                        const std::string& request) {
    try {
        // With no file there is nothing to forget, so none is created just to be empty.
        if (request.empty() && !files.FileExists(name)) return;
        files.SaveString(
            name, request.empty() ? "" : nlohmann::json(Kept{entityId, request}).dump(Compact, ' ', EscapeAllButAscii));
    } catch (const std::exception& error) {
        GameLog::Error("Cannot keep {} on this device: {}", name, error.what());
    }
}

std::optional<std::string> KeptRequest::Read(const FileSaveManager& files, std::string_view name,
                                             const std::string& entityId) {
    try {
        if (!files.FileExists(name)) return std::nullopt;
        const std::string text = files.LoadString(name);
        // An empty file is how `Write` forgets; parsing it would throw and log a warning.
        if (text.empty()) return std::nullopt;

        auto kept = nlohmann::json::parse(text).get<Kept>();
        if (kept.EntityId == entityId) return std::move(kept.Request);
        GameLog::Warning("Dropping {} of another player, {}", name, kept.EntityId);
    } catch (const std::exception& error) {
        GameLog::Warning("Ignoring the unreadable file {}: {}", name, error.what());
    }
    return std::nullopt;
}

} // namespace vexa
