#pragma once

#include "client/home-menu/bars/LowerBarLayout.h"
#include "client/home-menu/navigation/CanvasKinds.h"

namespace vexa {

class MenuTransition;

/// The tabs that choose a page, and follow the pages as they move. It brings its own canvas.
class LowerBarDisplay final : public Component {
public:
    LowerBarDisplay(Node& node, const Toolkit& kit, MenuTransition& transition);

private:
    void SetYOffset(float offset);
    void SetButtonDisplay(MainCanvas main, MainCanvas next, float time);
    void ForceSetCurrentCanvas(MainCanvas page);
    void SetIconText(MainCanvas page);

    Canvas& _canvas;
    LowerBarLayout _layout;
};

} // namespace vexa
