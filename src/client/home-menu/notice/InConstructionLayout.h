#pragma once

#include "client/toolkit/layout/UiKit.h"

namespace vexa {

/// A letter to the player that scrolls inside a pop-up, above two buttons.
struct InConstructionLayout {
    PopUpParts PopUp;
    /// Hangs from the top of its window.
    Node& Letter;
    ButtonBase& Link;
    ButtonBase& Ok;
};

InConstructionLayout BuildInConstructionLayout(Node& screen, const Toolkit& kit);

} // namespace vexa
