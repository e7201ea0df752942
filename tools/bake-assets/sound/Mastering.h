#pragma once

#include "tools/bake-assets/sound/Signal.h"

namespace vexa {

/// Cuts off the inaudible tail and fades both ends to zero. `decibels` is relative to the loudness that clips share.
AudioClip MasterOneShot(Signal mix, double decibels);

/// Folds whatever rings on past `seconds` onto the start, as it would sound if the recipe were played over and over.
AudioClip MasterLoop(Signal mix, double seconds, double decibels);

} // namespace vexa
