#pragma once

#include "core/Errors.h"

#include <cstddef>
#include <iterator>

namespace vexa {

/// The entry of `table` at an enumeration's value. One that has no entry throws, naming `parameter`.
template <class Table, class Enum>
constexpr auto& EntryFor(Table& table, Enum value, const char* parameter) {
    const auto index = static_cast<size_t>(value);
    if (index >= std::size(table)) throw ArgumentOutOfRange(parameter);
    return table[index];
}

} // namespace vexa
