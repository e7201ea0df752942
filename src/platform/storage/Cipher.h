#pragma once

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vexa {

/// A key that is not one, or bytes that the key does not decrypt.
class CipherError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// AES-128 in CBC mode with PKCS#7 padding; each result starts with its own random initialisation vector.
class Cipher {
public:
    static constexpr size_t KeySize = 16;
    static constexpr size_t IvSize = 16;

    /// With the key that a setting gives as the Base64 text of 16 bytes. Throws `CipherError`.
    static Cipher FromBase64Key(std::string_view text);

    /// With the key that this installation keeps in `keyFile`, drawn on first use.
    static Cipher FromKeyFile(const std::filesystem::path& keyFile);

    std::string Encrypt(std::string_view plain) const;

    /// Throws `CipherError` for bytes that are cut short, damaged or meant for another key. The padding is the only
    /// check, so about one wrong key in 256 yields rubbish instead.
    std::string Decrypt(std::string_view encrypted) const;

private:
    enum class Direction { Decrypt = 0, Encrypt = 1 };

    explicit Cipher(std::string_view key);

    std::string Run(Direction direction, std::string_view iv, std::string_view input) const;

    std::array<unsigned char, KeySize> _key{};
};

} // namespace vexa
