#pragma once

#include "client/home-menu/crush/MarbleCrushRewardDisplay.h"

#include <vector>

namespace vexa {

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
