/*
 * Parses hexadecimal colour text, giving nullopt for malformed input.
 */
#include "platform/engine/scene/Color.h"

#include <charconv>

namespace vexa {

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if ((text.size() != 7 && !hasAlpha) || text.front() != '#') return std::nullopt;

    uint32_t value = 0;
    const char* last = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so it must have reached the
    // end.
    if (std::from_chars(text.data() + 1, last, value, 16).ptr != last) return std::nullopt;
    // "#38a8ff80" splits into 0x38a8ff and an alpha of 128 / 255.
    return hasAlpha ? Hex(value >> 8, static_cast<float>(value & 0xff) / 255) : Hex(value);
}

} // namespace vexa
