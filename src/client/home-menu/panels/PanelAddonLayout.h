#pragma once

#include "client/toolkit/layout/UiKit.h"

#include <array>

namespace vexa {

/// The buttons that slide out from behind the panel.
struct PanelButtonLayout {
    static constexpr float ButtonHeight = 90;
    static constexpr float TopButtonWidth = 190;
    static constexpr float TopButtonOffset = -200;
    static constexpr float TopButtonHiddenOffset = -310;
    static constexpr float BackButtonWidth = 250;
    static constexpr float BackButtonOffset = 70;
    static constexpr float BackButtonHiddenOffset = 180;

    /// The title rests on the panel, and rises to make room for tabs.
    static constexpr float HeaderOffset = -208;
    static constexpr float HeaderRaisedOffset = -112;

    std::array<ButtonParts, 3> Tabs;
    ButtonBase& Back;
    Node& Header;
};

/// The frame that all the small screens share. It is the same size on every display.
struct PanelAddonLayout {
    /// All but the shade.
    Node& Frame;
    PopUpParts PopUp;
    PanelButtonLayout Buttons;

    /// Adds the room for one small screen, 544 by 700.
    Node& AddContent(std::string name) const;
};

PanelAddonLayout BuildPanelAddonLayout(Node& screen, const Toolkit& kit);

} // namespace vexa
