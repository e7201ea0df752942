#pragma once

#include <cstdint>

namespace vexa {

/// How often this thread has called `new` so far.
int64_t AllocationCount();

} // namespace vexa
