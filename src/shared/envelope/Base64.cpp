/*
 * Turns bytes into Base64 text and back through OpenSSL's block coder, and proves each decoded
 * text by encoding the result again.
 */
#include "shared/envelope/Base64.h"

#include "shared/RecordError.h"

#include <openssl/evp.h>

namespace vexa {
namespace {

constexpr size_t BytesPerGroup = 3;
constexpr size_t DigitsPerGroup = 4;

} // namespace

std::string ToBase64(std::span<const uint8_t> bytes) {
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 digits. The coder also writes a
    // closing null, which lands on the string's own terminator.
    std::string text((bytes.size() + BytesPerGroup - 1) / BytesPerGroup * DigitsPerGroup, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    return text;
}

std::vector<uint8_t> FromBase64(std::string_view text) {
    std::vector<uint8_t> bytes(text.size() / DigitsPerGroup * BytesPerGroup);
    // Text with an odd length skips decoding and fails the comparison below.
    if (!bytes.empty() && text.size() % DigitsPerGroup == 0) {
        EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                        static_cast<int>(text.size()));
        // The decoder counts padding as zero bytes: "TQ==" fills 3 bytes, of which 2 go.
        bytes.resize(bytes.size() - (text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0));
    }

    // The decoder lets blanks and stray padding through; encoding again finds those along with everything else.
    if (ToBase64(bytes) != text) {
        throw RecordError("The text is not Base64");
    }
    return bytes;
}

} // namespace vexa
