#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vexa {

/// Bytes that nobody can guess.
std::string SecureRandomBytes(size_t count);

/// `byteCount` unguessable bytes as lower-case hexadecimal digits.
std::string SecureRandomHex(size_t byteCount);

/// The SHA-256 digest of `bytes` as lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

/// A salted hash that is slow on purpose, for a secret that a person chose.
std::string PasswordHashHex(std::string_view password, std::string_view salt);

/// The bytes that an installation keeps in an owner-only file.
struct InstallationSecretFile {
    std::string Bytes;
    /// Where the file was copied before new bytes replaced it, when it held bytes of another length.
    std::optional<std::filesystem::path> DamagedCopy;
};

/// Reads the secret, or draws it on first use. A file that holds no secret of this size is kept beside it as
/// "NAME.damaged" (or "NAME.damaged.2" and on, never over an earlier one) before it is replaced, and an error names
/// both. If `untoldNote` is given, the copy's path is written to it before the new bytes, so that a run that ends at
/// any moment leaves the news for the next. Throws `std::system_error` if it cannot be read, kept or replaced.
InstallationSecretFile ReadOrDrawInstallationSecret(const std::filesystem::path& path, size_t byteCount,
                                                    const std::optional<std::filesystem::path>& untoldNote = {});

inline std::string InstallationSecret(const std::filesystem::path& path, size_t byteCount) {
    return ReadOrDrawInstallationSecret(path, byteCount).Bytes;
}

} // namespace vexa
