#pragma once

#include "tools/bake-assets/sound/Signal.h"

namespace vexa {

/// Adds distinct repeats, `delay` seconds apart, each `feedback` times as loud as the one before.
void AddEcho(Signal& signal, double delay, double feedback);

/// Adds the dense, dulled tail of a small hall.
void AddRoom(Signal& signal, double amount);

} // namespace vexa
