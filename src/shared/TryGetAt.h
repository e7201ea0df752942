#pragma once

#include <iterator>

namespace vexa {

/// The element at an index that may lie anywhere, or null.
auto* TryGetAt(const auto& list, int index) {
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

} // namespace vexa
