/*
 * Encrypts and decrypts byte strings under one 16-byte key held by the object. The two factories
 * obtain the key from text or a file, and the constructor copies it. Encrypt and Decrypt handle
 * the initialisation vector at the front, then both go through Run, which does the OpenSSL work
 * for either direction.
 */
#include "platform/storage/Cipher.h"

#include "platform/storage/Secrets.h"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>

namespace vexa {
namespace {

constexpr size_t BlockSize = 16;
constexpr size_t Base64KeyLength = 24;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

} // namespace

Cipher::Cipher(std::string_view key) {
    // Reads 16 bytes whatever the length of `key`, so a caller must pass at least that many.
    std::copy_n(Bytes(key), KeySize, _key.begin());
}

Cipher Cipher::FromBase64Key(std::string_view text) {
    std::string key(Base64KeyLength, '\0');
    const bool hasKeyShape =
        text.size() == Base64KeyLength && text.ends_with("==") && text.find('=') == text.size() - 2;
    // Decoding 24 characters yields 18 bytes, as OpenSSL counts the two "=" as zero bytes; the
    // constructor takes the first 16. Invalid characters give -1, which also fails the comparison.
    if (!hasKeyShape || EVP_DecodeBlock(WritableBytes(key), Bytes(text), Base64KeyLength) < static_cast<int>(KeySize)) {
        throw CipherError("The file key must be the Base64 text of 16 bytes");
    }
    return Cipher(key);
}

Cipher Cipher::FromKeyFile(const std::filesystem::path& keyFile) {
    return Cipher(InstallationSecret(keyFile, KeySize));
}

std::string Cipher::Encrypt(std::string_view plain) const {
    const auto iv = SecureRandomBytes(IvSize);
    return iv + Run(Direction::Encrypt, iv, plain);
}

std::string Cipher::Decrypt(std::string_view encrypted) const {
    // Padding adds a block even to empty text, so the shortest valid result is 16 + 16 = 32 bytes.
    if (encrypted.size() < IvSize + BlockSize) throw CipherError("The encrypted data is cut short");
    return Run(Direction::Decrypt, encrypted.substr(0, IvSize), encrypted.substr(IvSize));
}

std::string Cipher::Run(Direction direction, std::string_view iv, std::string_view input) const {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one spare block is always enough.
    std::string output(input.size() + BlockSize, '\0');
    unsigned char* out = WritableBytes(output);
    int bodySize = 0;
    int tailSize = 0;

    const bool succeeded =
        context &&
        EVP_CipherInit(context.get(), EVP_aes_128_cbc(), _key.data(), Bytes(iv), static_cast<int>(direction)) == 1 &&
        EVP_CipherUpdate(context.get(), out, &bodySize, Bytes(input), static_cast<int>(input.size())) == 1 &&
        EVP_CipherFinal_ex(context.get(), out + bodySize, &tailSize) == 1;
    if (!succeeded) throw CipherError("The data is damaged or belongs to another key");

    // Encrypting 20 bytes reserves 36, but yields a body of 16 and a tail of 16, so 32 remain.
    output.resize(static_cast<size_t>(bodySize) + static_cast<size_t>(tailSize));
    return output;
}

} // namespace vexa
