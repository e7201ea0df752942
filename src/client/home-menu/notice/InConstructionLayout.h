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
    /// How much longer the letter is than its usual paragraphs.
    float ExtraHeight;
};

/// `firstWord`, unless it is empty, is put above the usual paragraphs, for something the player must hear.
InConstructionLayout BuildInConstructionLayout(Node& screen, const Toolkit& kit, std::string_view firstWord = {});

} // namespace vexa
