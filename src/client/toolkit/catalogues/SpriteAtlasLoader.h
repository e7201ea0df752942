#pragma once

#include "core/Task.h"

namespace vexa {

struct Toolkit;

/// Fills the four sprite catalogues from their six atlases.
struct SpriteAtlasLoader {
    /// If an atlas does not load, this fails and no catalogue is filled.
    static Task<> InitializeAsync(Toolkit& toolkit);
};

} // namespace vexa
