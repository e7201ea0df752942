#pragma once

#include <algorithm>
#include <cstdint>

namespace vexa {

/// Adds to a balance or a score. The amounts come from outside, so the sum stops at the limits instead of overflowing.
constexpr void SaturatingAdd(int32_t& total, int64_t amount) {
    total = static_cast<int32_t>(std::clamp<int64_t>(total + amount, INT32_MIN, INT32_MAX));
}

} // namespace vexa
