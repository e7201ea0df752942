#pragma once

#include "client/toolkit/effects/EffectTemplate.h"

#include <string>

namespace vexa {

class AssetLoader;

/// The contents of one file of assets/effects.
struct EffectFile {
    std::string Kind;
    EffectTemplate Look;
};

/// What the text leaves out stays as in `blank`. Throws at anything it cannot use, a misspelt key included.
EffectFile ReadEffectFile(std::string_view text, const EffectTemplate& blank, AssetLoader& assets);

} // namespace vexa
