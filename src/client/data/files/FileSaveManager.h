#pragma once

#include "platform/storage/Cipher.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace vexa {

/// The client's own files: one ASCII text each, encrypted, readable by their owner alone, and replaced whole or not at
/// all. Each operation finishes before it returns, on any thread. Failures are thrown.
class FileSaveManager {
public:
    using Timestamp = std::chrono::system_clock::time_point;

    /// `base64Key` is 16 bytes; when it is empty, the installation draws a key of its own. Throws `CipherError`.
    FileSaveManager(std::filesystem::path basePath, std::string_view base64Key);

    std::filesystem::path Path(std::string_view name) const;
    bool FileExists(std::string_view name) const { return TryGetTimestampUtc(name).has_value(); }
    /// When the file was last written.
    std::optional<Timestamp> TryGetTimestampUtc(std::string_view name) const;

    /// Each character outside ASCII is written as "?".
    void SaveString(std::string_view name, std::string_view text);
    std::string LoadString(std::string_view name) const;

private:
    std::filesystem::path _basePath;
    Cipher _cipher;
};

} // namespace vexa
