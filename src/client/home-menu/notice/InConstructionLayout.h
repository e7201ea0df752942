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

/// Something that the player must hear when the menu first opens, in plain words. Empty if nothing.
struct NoticeWord {
    std::string Heading;
    std::string Text;

    bool IsEmpty() const { return Text.empty(); }
};

/// `firstWord`, unless it is empty, is put above the usual paragraphs.
InConstructionLayout BuildInConstructionLayout(Node& screen, const Toolkit& kit, const NoticeWord& firstWord = {});

} // namespace vexa
