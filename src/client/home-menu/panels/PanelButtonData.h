#pragma once

#include "client/toolkit/palettes/GlobalColorIndex.h"

#include <functional>
#include <string>

namespace vexa {

/// One of the tabs above the add-on panel.
struct PanelButtonData {
    std::function<void()> ButtonAction;
    std::string ButtonText;
    GlobalColorIndex SelectedColorIndex;
    GlobalColorIndex UnselectedColorIndex = SelectedColorIndex;
};

} // namespace vexa
