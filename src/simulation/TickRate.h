#pragma once

#include "simulation/fixed/F64.h"

namespace vexa {

inline constexpr int GameTicksPerSecond = 25;

/// Simulated seconds per tick. Truncated, so 25 ticks fall just short of a second.
inline constexpr F64 DeltaTime = F64::Ratio(1, GameTicksPerSecond);

/// The longest match whose tick indices fit the 16 bits that messages and replays give them.
inline constexpr int MaxPossibleSeconds = 2620;

} // namespace vexa
