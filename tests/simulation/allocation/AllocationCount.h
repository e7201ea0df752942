#pragma once

#include <cstdint>

namespace vexa {

/// How often this thread has called `new` so far. A program that links this has its `new` replaced.
int64_t AllocationCount();

} // namespace vexa
