#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace vexa {

/// The entry of `names` at an enumeration's value, or the bare number for a value that has no name.
template <class Enum>
std::string EnumName(Enum value, std::span<const std::string_view> names) {
    const auto index = static_cast<size_t>(value);
    return index < names.size() ? std::string(names[index]) : std::to_string(index);
}

} // namespace vexa
