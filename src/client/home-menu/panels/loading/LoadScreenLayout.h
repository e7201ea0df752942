#pragma once

#include "client/toolkit/layout/UiKit.h"

namespace vexa {

/// A shade that takes every touch, and a spinner on it.
struct LoadScreenLayout {
    RawImage& Shade;
    Node& Spinner;
};

LoadScreenLayout BuildLoadScreenLayout(Node& screen, const Toolkit& kit);

} // namespace vexa
