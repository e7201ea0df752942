#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace vexa {

/// What a stream may inflate to, so that a few hostile bytes cannot fill the memory.
inline constexpr size_t MaxInflatedSize = 16 * 1024 * 1024;

/// A Brotli stream that ends with a flush, without the closing block.
std::vector<uint8_t> Compress(std::span<const uint8_t> data);

/// Reads a flushed stream or a closed one. One that was cut off looks flushed, so the caller must verify what it gets.
/// Throws `RecordError`.
std::vector<uint8_t> Decompress(std::span<const uint8_t> stream);

} // namespace vexa
