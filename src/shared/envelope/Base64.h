#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vexa {

/// The standard alphabet, with padding and without line breaks.
std::string ToBase64(std::span<const uint8_t> bytes);

/// Throws `RecordError` for any text that `ToBase64` would not have written.
std::vector<uint8_t> FromBase64(std::string_view text);

} // namespace vexa
