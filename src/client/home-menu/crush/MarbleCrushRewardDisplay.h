#pragma once

#include "client/home-menu/displays/ContentDisplayHelper.h"
#include "platform/engine/tween/Tween.h"

namespace vexa {

/// One prize of a crush, on a tile.
class MarbleCrushRewardDisplay final : public Component {
public:
    MarbleCrushRewardDisplay(Node& node, const Toolkit& kit);

    void SetDisplay(const Content& content);
    void TurnOffVisualState() { GetNode().SetActive(false); }

private:
    const Toolkit& _kit;
    PatternRenderer& _patternRenderer;
    ContentSlot _slot;
    Tween _animation;
};

} // namespace vexa
