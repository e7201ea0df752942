#pragma once

#include "core/Task.h"

namespace vexa {

struct Toolkit;

/// The step of start-up that loads the palettes, the sprite atlases, the sounds and the mixer.
struct AssetInitializer {
    /// Fails if an atlas does not load. The game can do without any of the rest, which is only logged.
    static Task<> Initialize(Toolkit& toolkit);
};

} // namespace vexa
