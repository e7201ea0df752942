/*
 * Turns a 32-byte key into a run of 64-bit numbers. `Keyed` settles the key and the constructor
 * starts the cipher with it. Each draw then takes the next eight bytes of the buffer, which
 * `Refill` overwrites with further key stream once it is used up.
 */
#include "local-services/KeyStream.h"

#include "platform/storage/Secrets.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <cstring>
#include <stdexcept>

namespace vexa::services {

KeyStream KeyStream::Keyed(std::optional<uint32_t> seed, std::string_view name) {
    if (!seed) return KeyStream(SecureRandomBytes(KeyBytes));

    static_assert(SHA256_DIGEST_LENGTH == KeyBytes);
    // The space keeps seed 1 with "2x" apart from seed 12 with "x".
    const std::string text = fmt::format("{} {}", *seed, name);
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    return KeyStream(std::string_view(reinterpret_cast<const char*>(digest), sizeof digest));
}

KeyStream::KeyStream(std::string_view key) : _cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free) {
    // Each key is used for one stream only, so the counter and nonce may start at nothing.
    const unsigned char counterAndNonce[16] = {};
    // OpenSSL is told no key length and would read 32 bytes regardless, so the size is checked
    // first.
    if (!_cipher || key.size() != KeyBytes ||
        EVP_EncryptInit_ex(_cipher.get(), EVP_chacha20(), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                           counterAndNonce) != 1) {
        throw std::runtime_error("The stream of chance could not be keyed");
    }
}

KeyStream::result_type KeyStream::operator()() {
    // One fill lasts 512 / 8 = 64 draws; `_used` starts at 512, so the first draw fills the
    // buffer.
    if (_used + sizeof(result_type) > BufferBytes) Refill();
    result_type bits;
    std::memcpy(&bits, _buffer + _used, sizeof bits);
    _used += sizeof bits;
    return bits;
}

void KeyStream::Refill() {
    // Enciphering zeros gives the key stream itself.
    const unsigned char zeros[BufferBytes] = {};
    int written = 0;
    if (EVP_EncryptUpdate(_cipher.get(), _buffer, &written, zeros, BufferBytes) != 1 || written != BufferBytes) {
        throw std::runtime_error("The stream of chance failed");
    }
    // Not reached on failure, so the next draw tries to refill again.
    _used = 0;
}

} // namespace vexa::services
