/*
 * Compresses the pixels of an atlas and restores them. The size travels beside the bytes, because
 * Unpack works out from it how many bytes must come back.
 */
#include "platform/engine/assets/BakedAtlas.h"

#include "platform/engine/assets/AssetError.h"

#include <zstd.h>

namespace vexa {
namespace {

constexpr int CompressionLevel = 6;
constexpr size_t BytesPerPixel = 4;

} // namespace

PackedPixels PackedPixels::Pack(glm::ivec2 size, std::span<const uint8_t> pixels) {
    std::string compressed(ZSTD_compressBound(pixels.size()), '\0');
    const size_t length =
        ZSTD_compress(compressed.data(), compressed.size(), pixels.data(), pixels.size(), CompressionLevel);
    if (ZSTD_isError(length)) throw AssetError(ZSTD_getErrorName(length));

    compressed.resize(length);
    return {size, std::move(compressed)};
}

std::vector<uint8_t> PackedPixels::Unpack() const {
    std::vector<uint8_t> pixels(BytesPerPixel * Size.x * Size.y);
    // On failure zstd returns an error code near the top of size_t, so this one comparison catches
    // corrupt data as well as a wrong number of pixels.
    if (ZSTD_decompress(pixels.data(), pixels.size(), Compressed.data(), Compressed.size()) != pixels.size()) {
        throw AssetError("The pixels of an atlas are damaged");
    }
    return pixels;
}

} // namespace vexa
