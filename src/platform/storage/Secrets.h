#pragma once

#include <filesystem>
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

/// The bytes that this installation keeps in an owner-only file; they are drawn on first use.
std::string InstallationSecret(const std::filesystem::path& path, size_t byteCount);

} // namespace vexa
