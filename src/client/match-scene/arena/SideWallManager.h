#pragma once

#include "client/match-scene/arena/CanyonLayout.h"
#include "platform/engine/scene/Node.h"

namespace vexa {

/// The stone walls at the field's two sides.
class SideWallManager final : public Component {
public:
    explicit SideWallManager(Node& node) : Component(node) {
        BuildSideWalls(node);
        SetState(false);
    }

    void SetState(bool isShown) { GetNode().SetActive(isShown); }
};

} // namespace vexa
