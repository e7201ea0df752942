#pragma once

#include "client/toolkit/layout/UiKit.h"

namespace vexa {

/// A signboard for a screen that has its place in the menu and nothing in it yet. `icon` is a key of `UiSprites`.
void BuildComingSoonLayout(Node& screen, const Toolkit& kit, std::string_view title, std::string_view icon,
                           std::string_view text);

} // namespace vexa
