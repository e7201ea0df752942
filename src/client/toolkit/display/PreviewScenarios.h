#pragma once

#include "simulation/sources/PreviewEntry.h"

#include <vector>

namespace vexa {

/// The scripted scenes that show a card off on its stats screen.
std::vector<PreviewEntry> PreviewScenarios(EIT eit);

} // namespace vexa
