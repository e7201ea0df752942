/*
 * Draws random bytes, digests text and keeps an installation's secret in a file, with OpenSSL
 * doing the cryptography. Random output goes through one helper that throws when the generator
 * fails, so callers do not go on with undrawn bytes. The secret is read back if its length fits;
 * otherwise fresh bytes are drawn and written.
 */
#include "platform/storage/Secrets.h"

#include "core/GameLog.h"
#include "platform/storage/Files.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace vexa {
namespace {

// The count feeds into the result: with another one, the same password and salt give a different
// hash.
constexpr int PasswordHashRounds = 100'000;

std::vector<unsigned char> Draw(size_t count) {
    std::vector<unsigned char> bytes(count);
    if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) throw std::runtime_error("No secure randomness");
    return bytes;
}

} // namespace

std::string SecureRandomBytes(size_t count) {
    const auto bytes = Draw(count);
    return {bytes.begin(), bytes.end()};
}

std::string SecureRandomHex(size_t byteCount) {
    // Two digits a byte, with a leading zero where needed: the bytes 10 and 255 become "0aff".
    return fmt::format("{:02x}", fmt::join(Draw(byteCount), ""));
}

std::string Sha256Hex(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string PasswordHashHex(std::string_view password, std::string_view salt) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> hash;
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          PasswordHashRounds, EVP_sha256(), hash.size(), hash.data()) != 1) {
        throw std::runtime_error("The password could not be hashed");
    }
    return fmt::format("{:02x}", fmt::join(hash, ""));
}

InstallationSecretFile ReadOrDrawInstallationSecret(const std::filesystem::path& path, size_t byteCount,
                                                    const std::optional<std::filesystem::path>& untoldNote) {
    InstallationSecretFile secret;
    if (std::filesystem::exists(path)) {
        std::string kept = ReadWholeFile(path);
        // Length is the sole test of the contents. With a `byteCount` of 32, an empty or 31-byte
        // file goes on to be replaced.
        if (kept.size() == byteCount) return {std::move(kept)};
        // The copy exists before the note names it, and `path` is overwritten last, so a step that
        // throws before then leaves the old bytes in place.
        secret.DamagedCopy = KeepCopyBeside(path, kept, "damaged");
        if (untoldNote) WriteFileAtomically(*untoldNote, secret.DamagedCopy->string(), FileReaders::OwnerOnly);
        GameLog::Error("{} holds {} bytes instead of {}, so a new one replaces it; the old one is kept as {}",
                       path.string(), kept.size(), byteCount, secret.DamagedCopy->string());
    }
    secret.Bytes = SecureRandomBytes(byteCount);
    WriteFileAtomically(path, secret.Bytes, FileReaders::OwnerOnly);
    return secret;
}

} // namespace vexa
