#pragma once

#include "client/home-menu/notice/InConstructionLayout.h"
#include "client/toolkit/animations/PanelPopup.h"

namespace vexa {

class TouchInput;
struct HomeMenuContext;

/// The notice, shown when the game opens, that it is still being built. `firstWord` is put above the rest.
class InConstructionPanel final : public Component {
public:
    InConstructionPanel(Node& node, HomeMenuContext& menu, const NoticeWord& firstWord = {});

private:
    void Open(const TouchInput& touch);
    void ScrollTo(float offset);

    InConstructionLayout _layout;
    PanelPopup _popup;
    float _initialInputY = 0;
    float _offsetOnClick = 0;
    /// Only while it is shown.
    Subscriptions _input;
};

} // namespace vexa
