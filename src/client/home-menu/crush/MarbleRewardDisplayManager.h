#pragma once

#include "client/home-menu/displays/ContentDisplayHelper.h"
#include "platform/engine/tween/Tween.h"

#include <vector>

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

/// A row of tiles that take the prizes of a crush in turn.
class MarbleRewardDisplayManager final : public Component {
public:
    MarbleRewardDisplayManager(Node& node, const Toolkit& kit);

    void ResetCrushDisplay();
    void SetContentReceived(const Content& content);

private:
    std::vector<MarbleCrushRewardDisplay*> _marbleCrushDisplays;
    size_t _marbleDisplayIndex = 0;
};

} // namespace vexa
