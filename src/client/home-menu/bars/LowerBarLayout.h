#pragma once

#include "client/toolkit/layout/UiKit.h"

#include <vector>

namespace vexa {

/// A tab for each page along the bottom of the screen. The display spreads them out.
struct LowerBarLayout {
    struct Tab {
        Node& Root;
        ButtonBase& Button;
        Node& Icon;
    };

    /// Holds all the rest.
    Node& Bar;
    /// Stands behind the selected tab.
    Node& Highlight;
    Label& Caption;
    /// In the order of the pages.
    std::vector<Tab> Tabs{};
};

LowerBarLayout BuildLowerBarLayout(Node& screen, const Toolkit& kit);

} // namespace vexa
