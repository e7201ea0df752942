#pragma once

#include "client/toolkit/layout/UiKit.h"

namespace vexa {

/// The nodes of the window in which a card is seen at play.
struct GameplayPreviewLayout {
    static constexpr Vec2 PictureSize{478, 800};

    PopUpParts PopUp;
    RawImage& Picture;
    ButtonBase& Close;
};

GameplayPreviewLayout BuildGameplayPreviewLayout(Node& screen, const Toolkit& kit);

} // namespace vexa
