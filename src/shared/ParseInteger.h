#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace vexa {

/// The decimal integer that makes up the whole of `text`.
inline std::optional<int> ParseInteger(std::string_view text) {
    int value = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && stop == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

} // namespace vexa
