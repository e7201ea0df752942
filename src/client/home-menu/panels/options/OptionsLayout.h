#pragma once

#include "client/toolkit/layout/UiKit.h"

namespace vexa {

/// A setting, which steps through its values when any of its row is tapped.
struct OptionRow {
    ButtonBase& Button;
    SplashRenderer& ValueFace;
    Label& ValueText;
    Label& Hint;
};

/// The settings, and the links to the community.
struct OptionsLayout {
    OptionRow UiVolume;
    OptionRow GameVolume;
    OptionRow MusicVolume;
    OptionRow DragType;
    OptionRow OutcomePreview;

    ButtonBase& Discord;
    ButtonBase& YouTube;
    ButtonBase& Twitter;
};

OptionsLayout BuildOptionsLayout(Node& content, const Toolkit& kit);

} // namespace vexa
