#pragma once

#include "platform/engine/scene/Vec.h"

namespace vexa {

/// A drag as the match understands it: in world units, and from the player's main nexus wherever it really began.
struct Swipe {
    Vec2 Origin;
    Vec2 Finger;
    bool IsReversed = false;

    float Length() const { return glm::distance(Origin, Finger); }

    /// The way that the card will fly, as long as the drag.
    Vec2 InputVector() const { return IsReversed ? Origin - Finger : Finger - Origin; }
};

} // namespace vexa
