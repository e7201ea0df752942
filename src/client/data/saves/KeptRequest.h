#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vexa {

class FileSaveManager;

/// A request that a run of the game has not seen through, kept on the device as its player's for the next start.
/// Neither throws: what cannot be written still goes while the run lasts, and what cannot be read is dropped.
namespace KeptRequest {

/// Forgets what `name` kept when `request` is empty.
void Write(FileSaveManager& files, std::string_view name, const std::string& entityId, const std::string& request);

/// The request that `name` keeps for `entityId`: none if it keeps nothing, another player's or what cannot be read.
std::optional<std::string> Read(const FileSaveManager& files, std::string_view name, const std::string& entityId);

} // namespace KeptRequest

} // namespace vexa
