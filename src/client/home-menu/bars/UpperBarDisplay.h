#pragma once

#include "client/home-menu/bars/CurrencyPanel.h"
#include "shared/records/Cost.h"

namespace vexa {

struct HomeMenuContext;

/// Who the player is and what they can spend, above the five pages. It brings its own canvas.
class UpperBarDisplay final : public Component {
public:
    UpperBarDisplay(Node& node, HomeMenuContext& menu);

    /// None for friend points, which the bar does not show.
    CurrencyPanel* PanelOf(CurrencyType currency) const;

private:
    void SetYOffset(float offset);
    void SetProfilePicture();
    void SetDisplayName();

    HomeMenuContext& _menu;
    Canvas& _canvas;
    UpperBarLayout _layout;
    CurrencyPanel& _coins;
    CurrencyPanel& _gems;
};

} // namespace vexa
